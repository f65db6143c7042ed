#include "e2e/stand_in/secondary_taskbar.h"

#include "support/windows.h"

#include <windowsx.h>

#include <cwchar>

namespace testing_support {
namespace {

constexpr int kClockButtonWidth = 72;
constexpr int kStartWidth = 48;
// Windows 11 draws its time left of the show-desktop strip.
constexpr int kTimeRightMargin = 12;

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
    HBRUSH bar = CreateSolidBrush(kStandInBarColour);
    FillRect(dc, &r, bar);
    DeleteObject(bar);
    drawStandInTime(dc, r, kTimeRightMargin);
    EndPaint(w, &ps);
    return 0;
}

HWND makeBar(bool windows11, RECT place) {
    const int width = place.right - place.left;
    const int height = place.bottom - place.top;
    const HWND bar = standInWindow(L"Shell_SecondaryTrayWnd", nullptr, place, kStandInBarColour, barProcedure);
    standInWindow(L"Start", bar, RECT{0, 0, kStartWidth, height}, kStandInBarColour);
    const int tasksEnd = width - (windows11 ? 0 : kClockButtonWidth);
    const HWND worker = standInWindow(L"WorkerW", bar, RECT{kStartWidth, 0, tasksEnd, height}, kStandInBarColour);
    standInWindow(L"MSTaskListWClass", worker, RECT{0, 0, tasksEnd - kStartWidth, height}, kStandInBarColour);
    if (!windows11) standInWindow(L"ClockButton", bar, RECT{tasksEnd, 0, width, height}, kStandInClockColour);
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
