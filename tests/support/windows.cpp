#include "support/windows.h"

#include "platform/app.h"
#include "platform/form.h"
#include "platform/surface.h"

#include <algorithm>
#include <vector>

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

int screenPixelsOf(HWND w, COLORREF colour) {
    RECT r{};
    GetClientRect(w, &r);
    MapWindowPoints(w, HWND_DESKTOP, reinterpret_cast<POINT*>(&r), 2);
    const std::vector<COLORREF> all = screenPixels(r);
    return static_cast<int>(std::count(all.begin(), all.end(), colour));
}

std::wstring windowClass(HWND w) {
    wchar_t name[64] = {};
    GetClassNameW(w, name, 64);
    return name;
}

std::wstring windowText(HWND w) {
    wchar_t text[256] = {};
    GetWindowTextW(w, text, 256);
    return text;
}

platform::FormDesign borderlessHost(int left, int top, int clientWidth, int clientHeight) {
    platform::FormDesign d;
    d.border = platform::FormBorder::None;
    d.showInTaskbar = false;
    d.startUp = platform::StartUpPosition::Manual;
    d.left = left;
    d.top = top;
    d.clientWidth = clientWidth;
    d.clientHeight = clientHeight;
    return d;
}

COLORREF screenPixel(int x, int y) {
    HDC screen = GetDC(nullptr);
    const COLORREF c = GetPixel(screen, x, y);
    ReleaseDC(nullptr, screen);
    return c;
}

void pressKey(WORD vk, bool shift) {
    std::vector<INPUT> in;
    auto push = [&](WORD k, DWORD flags) {
        INPUT i{};
        i.type = INPUT_KEYBOARD;
        i.ki.wVk = k;
        i.ki.dwFlags = flags;
        in.push_back(i);
    };
    if (shift) push(VK_SHIFT, 0);
    push(vk, 0);
    push(vk, KEYEVENTF_KEYUP);
    if (shift) push(VK_SHIFT, KEYEVENTF_KEYUP);
    SendInput(static_cast<UINT>(in.size()), in.data(), sizeof(INPUT));
    pumpUntil(nullptr, 150);
}

std::vector<COLORREF> screenPixels(const RECT& r) {
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    platform::Surface copy(w, h, 0);
    HDC screen = GetDC(nullptr);
    BitBlt(copy.dc(), 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
    ReleaseDC(nullptr, screen);
    std::vector<COLORREF> all;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) all.push_back(GetPixel(copy.dc(), x, y));
    return all;
}

// Dispatches as the program's loop does, with the loop's queued work, and waits for input
// in short slices in between.
bool pumpUntil(const std::function<bool()>& done, unsigned milliseconds) {
    // The elapsed time as a difference of ticks stays right when the count wraps.
    const DWORD start = GetTickCount();
    for (;;) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) platform::deliverMessage(msg);
        platform::runIdleWork();
        if (done && done()) return true;
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= milliseconds) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, std::min<DWORD>(milliseconds - elapsed, 10), QS_ALLINPUT);
    }
}

}  // namespace testing_support
