#pragma once
// The stand-in taskbar in a process of its own (stand_in_taskbar.exe, built beside the tests),
// so that it can end as the shell does: killed, or closed in order.
#include "e2e/process.h"
#include "support/taskbar_layouts.h"

#include <windows.h>

#include <string>

namespace testing_support {

class TaskbarProcess {
public:
    enum class Announce { No, Yes };
    // Whether it tells listeners of window events what happens to its windows, as Windows does,
    // or says nothing, as Wine does of another program's.
    enum class Events { Told, Silent };

    // Places as StandInTaskbar takes them; with Announce::Yes it says "TaskbarCreated" once up.
    TaskbarProcess(RECT tray, RECT notify, RECT clock, Announce announce, Events events = Events::Told);
    // Windows 11's taskbar, with no clock window.
    TaskbarProcess(RECT tray, RECT notify, Announce announce, Events events = Events::Told);
    // A real system's taskbar (taskbar_layouts.h).
    TaskbarProcess(const TaskbarLayout& layout, Announce announce, Events events = Events::Told);

    // Its windows once it is up; null when it did not come up.
    HWND tray = nullptr;
    HWND notify = nullptr;
    HWND clock = nullptr;

    // Has it destroy its clock window (with no clock window, its notification area) and make it
    // anew; false when the new one did not come.
    bool remake();
    // Has it destroy its clock window alone, or make one in its notification area; false when that
    // did not happen.
    bool dropClock();
    bool makeClock();

    // Slides its taskbar window, 4 pixels every 10 ms, until its top is at `top` (screen pixels).
    void slideTo(LONG top);

    bool running() const { return process_.running(); }
    void terminate() { process_.terminate(); }
    // Closes its taskbar window and waits for the process to end; false when it did not.
    bool close();

private:
    void run(const std::wstring& arguments, TaskbarTree tree);

    Process process_;
};

// Another program's window at a place of the screen (pixels), topmost when asked, in the
// foreground once it is up.
class OtherProgram {
public:
    enum class Topmost { No, Yes };
    // A borderless window; one with a title bar and a sizing frame; a sizing frame alone; a
    // captioned one shown maximised (back at `place` when restored).
    enum class Frame { None, Captioned, Sizing, Maximised };
    OtherProgram(RECT place, Topmost topmost, Frame frame = Frame::None);

    // Its window once it is up; null when it did not come up.
    HWND window = nullptr;
    // Closes its window and waits for the process to end; false when it did not.
    bool close();
    bool hasLoaded(const std::wstring& library) const { return process_.hasLoaded(library); }

private:
    Process process_;
};

}  // namespace testing_support
