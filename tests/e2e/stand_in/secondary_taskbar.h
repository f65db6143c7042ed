#pragma once
// A secondary taskbar, the shell's bar on a monitor other than the primary taskbar's:
// "Shell_SecondaryTrayWnd" at a place of the screen (pixels) with "Start" and "WorkerW" >
// "MSTaskListWClass"; in Windows 10's layout "ClockButton" at its right end, in Windows 11's no clock
// window (the bar draws a time at its right end itself).
#include <windows.h>

namespace testing_support {

// With the arguments after "secondary": optionally "windows11", then left, top, right, bottom.
// Runs until the bar is closed; 2 for arguments it cannot take.
int runSecondaryTaskbar(int argc, wchar_t** argv);

}  // namespace testing_support
