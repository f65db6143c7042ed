#include "e2e/stand_in/secondary_taskbar.h"

#include <windowsx.h>

#include <cwchar>

namespace testing_support {
namespace {

constexpr int kClockButtonWidth = 72;
constexpr int kStartWidth = 48;
// Windows 11 draws its time left of the show-desktop strip.
constexpr int kTimeRightMargin = 12;
constexpr COLORREF kBarColour = RGB(0x20, 0x20, 0x80);
constexpr COLORREF kClockColour = RGB(0x80, 0x20, 0x20);
constexpr COLORREF kTimeColour = RGB(0xF0, 0xF0, 0xF0);
constexpr wchar_t kStandInTime[] = L"12:34";

// Set while the bar is made anew: its end is not the process's.
bool remaking = false;

HWND makeBar(bool windows11, RECT place);

LRESULT CALLBACK barProcedure(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY && !remaking) PostQuitMessage(0);
    if (message == kRemakeSecondaryTaskbar) {
        const bool windows11 = !FindWindowExW(w, nullptr, L"ClockButton", nullptr);
        const RECT place{GET_X_LPARAM(wParam), GET_Y_LPARAM(wParam), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        remaking = true;
        DestroyWindow(w);
        remaking = false;
        makeBar(windows11, place);
        return 0;
    }
    if (message != WM_PAINT || FindWindowExW(w, nullptr, L"ClockButton", nullptr))
        return DefWindowProcW(w, message, wParam, lParam);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(w, &ps);
    RECT r{};
    GetClientRect(w, &r);
    HBRUSH bar = CreateSolidBrush(kBarColour);
    FillRect(dc, &r, bar);
    DeleteObject(bar);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kTimeColour);
    r.right -= kTimeRightMargin;
    DrawTextW(dc, kStandInTime, -1, &r, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    EndPaint(w, &ps);
    return 0;
}

HWND makeWindow(const wchar_t* cls, HWND parent, int x, int y, int cx, int cy, COLORREF background,
                WNDPROC procedure = DefWindowProcW) {
    WNDCLASSW wc{};
    if (!GetClassInfoW(GetModuleHandleW(nullptr), cls, &wc)) {
        wc.lpfnWndProc = procedure;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hbrBackground = CreateSolidBrush(background);
        wc.lpszClassName = cls;
        RegisterClassW(&wc);
    }
    const DWORD style = (parent ? WS_CHILD | WS_CLIPSIBLINGS : WS_POPUP) | WS_VISIBLE | WS_CLIPCHILDREN;
    return CreateWindowExW(parent ? 0 : WS_EX_TOOLWINDOW | WS_EX_TOPMOST, cls, L"", style, x, y, cx, cy, parent,
                           nullptr, GetModuleHandleW(nullptr), nullptr);
}

HWND makeBar(bool windows11, RECT place) {
    const int width = place.right - place.left;
    const int height = place.bottom - place.top;
    const HWND bar =
        makeWindow(L"Shell_SecondaryTrayWnd", nullptr, place.left, place.top, width, height, kBarColour, barProcedure);
    makeWindow(L"Start", bar, 0, 0, kStartWidth, height, kBarColour);
    const int clockWidth = windows11 ? 0 : kClockButtonWidth;
    const HWND worker = makeWindow(L"WorkerW", bar, kStartWidth, 0, width - kStartWidth - clockWidth, height, kBarColour);
    makeWindow(L"MSTaskListWClass", worker, 0, 0, width - kStartWidth - clockWidth, height, kBarColour);
    if (!windows11) makeWindow(L"ClockButton", bar, width - kClockButtonWidth, 0, kClockButtonWidth, height, kClockColour);
    return bar;
}

}  // namespace

int runSecondaryTaskbar(int argc, wchar_t** argv) {
    const bool windows11 = argc > 0 && std::wcscmp(argv[0], L"windows11") == 0;
    const int first = windows11 ? 1 : 0;
    if (argc < first + 4) return 2;
    LONG n[4] = {};
    for (int i = 0; i < 4; ++i) n[i] = std::wcstol(argv[first + i], nullptr, 10);
    makeBar(windows11, RECT{n[0], n[1], n[2], n[3]});
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}

}  // namespace testing_support
