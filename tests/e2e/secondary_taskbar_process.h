#pragma once
// The stand-in secondary taskbar (stand_in_taskbar.exe secondary) in a process of its own, as the
// shell's bars on other monitors are.
#include "e2e/process.h"

#include <windows.h>

namespace testing_support {

class SecondaryTaskbarProcess {
public:
    enum class Layout { Windows10, Windows11 };

    // At a place of the screen, pixels.
    SecondaryTaskbarProcess(RECT place, Layout layout);

    // Its windows once it is up; null when it did not come up (no clock in Windows 11's layout).
    HWND bar = nullptr;
    HWND clock = nullptr;

    // Has it destroy its bar and make it anew at another place (a new handle, as a display
    // change gives); false when the new one did not come.
    bool remake(RECT place);
    // Closes its bar and waits for the process to end; false when it did not.
    bool close();

private:
    bool findWindows(HWND old);

    Layout layout_;
    Process process_;
};

}  // namespace testing_support
