#include "platform/win32/windows_calls.h"

#include "platform/win32/system_library.h"

namespace platform::win {
namespace {
// Empty means the real pointer is used; setCursorPosForTest and GetCursorPos share this one value.
std::optional<POINT>& fixedCursor() {
    static std::optional<POINT> point;
    return point;
}
}  // namespace

// The leading :: selects the Windows function; these wrappers have the same names and would
// otherwise hide it.
HWND FindWindowA(const char* className) { return ::FindWindowA(className, nullptr); }
// Calls the three-argument overload below, with null to start at the first window.
HWND FindWindowExA(HWND parent, const char* className) { return FindWindowExA(parent, nullptr, className); }
HWND FindWindowExA(HWND parent, HWND after, const char* className) {
    return ::FindWindowExA(parent, after, className, nullptr);
}
HWND SetParent(HWND child, HWND newParent) { return ::SetParent(child, newParent); }

// The pointer moves with input only: its place is asked again once input came after the last
// look (a look within the same tick of the clock as the input may have missed a later input of that
// tick). Under Wine the place is several calls to the system's server and one to the X server; the
// time of the last input one call, so the hidden menu's test of every tick costs little.
BOOL GetCursorPos(POINT& point) {
    if (fixedCursor()) { point = *fixedCursor(); return TRUE; }
    static struct {
        bool known = false;
        DWORD input = 0;
        DWORD lookedAt = 0;
        POINT point{};
    } last;
    LASTINPUTINFO input{sizeof(input)};
    const bool inputKnown = GetLastInputInfo(&input) != FALSE;
    const DWORD now = GetTickCount();
    if (inputKnown && last.known && input.dwTime == last.input && last.lookedAt != last.input) {
        point = last.point;
        return TRUE;
    }
    const BOOL got = ::GetCursorPos(&point);
    last = {inputKnown && got, input.dwTime, now, point};
    return got;
}
void setCursorPosForTest(std::optional<POINT> point) { fixedCursor() = point; }

BOOL GetWindowRect(HWND hwnd, RECT& rect) { return ::GetWindowRect(hwnd, &rect); }
LONG GetWindowLongW(HWND hwnd, int index) { return ::GetWindowLongW(hwnd, index); }
RECT monitorRectAt(POINT point) {
    MONITORINFO info{sizeof(info)};
    if (GetMonitorInfoW(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &info)) return info.rcMonitor;
    return RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    return ::SetWindowPos(hwnd, insertAfter, x, y, cx, cy, flags);
}
BOOL ScreenToClient(HWND hwnd, POINT& point) { return ::ScreenToClient(hwnd, &point); }
COLORREF GetPixel(HDC dc, int x, int y) { return ::GetPixel(dc, x, y); }
COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour) { return ::SetPixel(dc, x, y, colour); }
BOOL SetForegroundWindow(HWND hwnd) { return ::SetForegroundWindow(hwnd); }
BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return ::PostMessageA(hwnd, message, wParam, lParam);
}

// The shell, loaded for the notification-area icon, which the clock itself never shows.
BOOL Shell_NotifyIconA(DWORD message, void* record) {
    static SystemLibrary shell(L"shell32.dll");
    // decltype takes the signature from the Windows header without calling the function directly.
    // A null result is reported as FALSE.
    auto* notify = shell.find<decltype(::Shell_NotifyIconA)>("Shell_NotifyIconA");
    return notify ? notify(message, static_cast<NOTIFYICONDATAA*>(record)) : FALSE;
}

}  // namespace platform::win
