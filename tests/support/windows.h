#pragma once
// Real windows for tests: a stand-in taskbar, borderless hosts and a look at the screen's pixels.
#include "platform/form.h"

#include <windows.h>

#include <functional>
#include <vector>

namespace testing_support {

// "Shell_TrayWnd" > "TrayNotifyWnd" > "TrayClockWClass", shown at their places (screen pixels
// for the taskbar, parent-relative for the others).
class StandInTaskbar {
public:
    StandInTaskbar(RECT tray, RECT notify, RECT clock);
    ~StandInTaskbar();
    StandInTaskbar(const StandInTaskbar&) = delete;
    StandInTaskbar& operator=(const StandInTaskbar&) = delete;

    HWND tray = nullptr;
    HWND notify = nullptr;
    HWND clock = nullptr;
};

// A borderless form outside the taskbar at a place of the screen, twips.
platform::FormDesign borderlessHost(int left, int top, int clientWidth, int clientHeight);

COLORREF screenPixel(int x, int y);
// The pixels of a screen rectangle, row by row, taken in one copy.
std::vector<COLORREF> screenPixels(const RECT& r);

// Pumps this thread's messages until `done` or the time runs out.
bool pumpUntil(const std::function<bool()>& done, unsigned milliseconds);

}  // namespace testing_support
