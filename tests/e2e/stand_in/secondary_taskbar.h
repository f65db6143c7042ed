#pragma once
// A secondary taskbar, the shell's bar on a monitor other than the primary taskbar's:
// "Shell_SecondaryTrayWnd" at a place of the screen (pixels) with "Start" and "WorkerW" >
// "MSTaskListWClass"; in Windows 10's layout "ClockButton" at its right end, in Windows 11's no clock
// window (the bar draws a time at its right end itself).
#include <windows.h>

namespace testing_support {

// Posted to the bar: it is destroyed and made anew, with a new handle, at the place whose left
// and top are in wParam and right and bottom in lParam (MAKELONG each), as a display change
// makes the shell's bars anew.
constexpr UINT kRemakeSecondaryTaskbar = WM_APP + 33;

// With the arguments after "secondary": optionally "windows11", then left, top, right, bottom.
// Runs until the bar is closed; 2 for arguments it cannot take.
int runSecondaryTaskbar(int argc, wchar_t** argv);

}  // namespace testing_support
