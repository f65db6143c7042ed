#include "support/windows.h"

#include "platform/app.h"

namespace testing_support {
namespace {

void registerClass(const wchar_t* name, COLORREF background) {
    WNDCLASSW wc{};
    if (GetClassInfoW(GetModuleHandleW(nullptr), name, &wc)) return;
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hbrBackground = CreateSolidBrush(background);
    wc.lpszClassName = name;
    RegisterClassW(&wc);
}

HWND makeWindow(const wchar_t* cls, HWND parent, RECT r, COLORREF background) {
    registerClass(cls, background);
    const DWORD style = (parent ? WS_CHILD : WS_POPUP) | WS_VISIBLE | WS_CLIPCHILDREN;
    return CreateWindowExW(parent ? 0 : WS_EX_TOOLWINDOW | WS_EX_TOPMOST, cls, L"", style, r.left, r.top,
                           r.right - r.left, r.bottom - r.top, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

StandInTaskbar::StandInTaskbar(RECT trayPlace, RECT notifyPlace, RECT clockPlace) {
    tray = makeWindow(L"Shell_TrayWnd", nullptr, trayPlace, RGB(0x20, 0x20, 0x80));
    notify = makeWindow(L"TrayNotifyWnd", tray, notifyPlace, RGB(0x20, 0x80, 0x20));
    clock = makeWindow(L"TrayClockWClass", notify, clockPlace, RGB(0x80, 0x20, 0x20));
    UpdateWindow(tray);
}

StandInTaskbar::~StandInTaskbar() { DestroyWindow(tray); }

COLORREF screenPixel(int x, int y) {
    HDC screen = GetDC(nullptr);
    const COLORREF c = GetPixel(screen, x, y);
    ReleaseDC(nullptr, screen);
    return c;
}

bool pumpUntil(const std::function<bool()>& done, unsigned milliseconds) {
    return platform::pumpMessagesUntil(done, milliseconds);
}

}  // namespace testing_support
