#pragma once
// The Windows functions the program calls directly, under their own names. Callers look at no
// result but the handles and colours they return.
#include <windows.h>
#include <shellapi.h>

#include <optional>

namespace platform::win {

HWND FindWindowA(const char* className);
HWND FindWindowExA(HWND parent, const char* className);
// The next window of that class after `after` (from the first with null): with a null parent,
// the top-level windows in z-order.
HWND FindWindowExA(HWND parent, HWND after, const char* className);
HWND SetParent(HWND child, HWND newParent);
// The pointer position in screen pixels, asked of the system again only after input; a test can fix
// it.
BOOL GetCursorPos(POINT& point);
BOOL GetWindowRect(HWND hwnd, RECT& rect);
LONG GetWindowLongW(HWND hwnd, int index);
// The whole screen rectangle of the monitor a point is on, or of the nearest one.
RECT monitorRectAt(POINT point);
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
BOOL ScreenToClient(HWND hwnd, POINT& point);
COLORREF GetPixel(HDC dc, int x, int y);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour);
BOOL SetForegroundWindow(HWND hwnd);
BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// The record is the shell's first, ANSI form of NOTIFYICONDATA.
BOOL Shell_NotifyIconA(DWORD message, void* record);

void setCursorPosForTest(std::optional<POINT> point);

}  // namespace platform::win
