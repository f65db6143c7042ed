#pragma once
// Whose resolution a window has, as the system tells it. The program is aware of each monitor's
// resolution (its manifest): on Windows 10 1607 and later the system gives every window one of
// its own, a top-level window its monitor's and a child window its top-level window's; Windows
// 8.1 gives each monitor one; older systems one for the whole screen, fixed at the start. The
// calls that tell are newer than the oldest Windows the program runs on, so they are looked up.
#include "platform/win32/screen.h"

#include <windows.h>

#include <optional>

namespace platform {

// Sent to a top-level window whose monitor's resolution changed or that moved to a monitor of
// another: the new resolution in the low word of wParam, the rectangle the system suggests (screen
// pixels) at lParam. Its child windows get the second after the top-level window has answered.
constexpr UINT kDpiChangedMessage = 0x02E0;           // WM_DPICHANGED
constexpr UINT kDpiChangedAfterParentMessage = 0x02E3;  // WM_DPICHANGED_AFTERPARENT

// The screen's: what every window has where the system knows no other. Asked once, and again
// after screenMayHaveChanged.
Dpi systemDpi();
// The displays or the system's settings changed (WM_DISPLAYCHANGE, WM_SETTINGCHANGE): the
// screen's resolution is asked afresh.
void screenMayHaveChanged();
// The system's word on a window's resolution, the windows of other programs included.
Dpi windowDpi(HWND window);
// Stands in for what the system says of one window (a stand-in of another program's window:
// Wine gives every window one resolution); nullopt forgets it.
void setWindowDpiForTest(HWND window, std::optional<Dpi> dpi);

// AdjustWindowRectEx with the frame and title bar at a resolution, where the system draws them so.
void adjustWindowRect(RECT& rect, DWORD style, DWORD exStyle, Dpi dpi);
// Asks the system to draw the frame and title bar of a top-level window at its resolution, where
// it does not on its own (Windows 10 1607 with per-monitor awareness of the first kind); at
// WM_NCCREATE.
void scaleNonClientArea(HWND window);

}  // namespace platform
