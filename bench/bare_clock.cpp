// The benchmarks' yardstick: a bare clock, a small window that draws the time every 50 ms (or
// every period in milliseconds given as its argument) with nothing but the system's window and
// drawing calls.
#include <windows.h>

#include <cwchar>

namespace {

constexpr UINT_PTR kTick = 1;
// Also the tick when the argument reads as 0, as text that starts with no number does.
constexpr UINT kTickMs = 50;

LRESULT CALLBACK clockProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_TIMER:
            // Nothing is drawn here: WM_PAINT follows once the queue has no other messages, so
            // ticks that pile up end in one paint. No erase is asked for, as the paint fills the
            // whole client area.
            InvalidateRect(window, nullptr, FALSE);
            return 0;
        case WM_PAINT: {
            // Marks the window as painted; without it WM_PAINT would keep coming.
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(window, &ps);
            wchar_t text[64] = {};
            // A null time means the current local time, and a null format the user's own.
            GetTimeFormatW(LOCALE_USER_DEFAULT, 0, nullptr, nullptr, text, 64);
            RECT r{};
            GetClientRect(window, &r);
            FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, RGB(0xF0, 0xF0, 0xF0));
            DrawTextW(dc, text, -1, &r, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
            EndPaint(window, &ps);
            return 0;
        }
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR arguments, int) {
    const UINT period = arguments && *arguments ? static_cast<UINT>(std::wcstoul(arguments, nullptr, 10)) : kTickMs;
    WNDCLASSW wc{};
    wc.lpfnWndProc = clockProcedure;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = L"BareClock";
    RegisterClassW(&wc);
    // A popup has no frame, so all 70 by 30 pixels are there to draw on; the tool window style
    // keeps it off the taskbar.
    HWND window = CreateWindowExW(WS_EX_TOOLWINDOW, wc.lpszClassName, L"Bare clock", WS_POPUP | WS_VISIBLE, 200, 200,
                                  70, 30, nullptr, nullptr, instance, nullptr);
    SetTimer(window, kTick, period > 0 ? period : kTickMs, nullptr);
    MSG msg;
    // Ends on WM_QUIT (0) and on an error (-1) alike.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
