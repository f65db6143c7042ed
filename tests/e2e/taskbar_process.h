#pragma once
// The stand-in taskbar in a process of its own (stand_in_taskbar.exe, built beside the tests),
// so that it can end as the shell does: killed, or closed in order.
#include "e2e/process.h"

#include <windows.h>

namespace testing_support {

class TaskbarProcess {
public:
    enum class Announce { No, Yes };

    // Places as StandInTaskbar takes them; with Announce::Yes it says "TaskbarCreated" once up.
    TaskbarProcess(RECT tray, RECT notify, RECT clock, Announce announce);

    // Its windows once it is up; null when it did not come up.
    HWND tray = nullptr;
    HWND notify = nullptr;
    HWND clock = nullptr;

    bool running() const { return process_.running(); }
    void terminate() { process_.terminate(); }
    // Closes its taskbar window and waits for the process to end; false when it did not.
    bool close();

private:
    Process process_;
};

}  // namespace testing_support
