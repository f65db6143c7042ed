#pragma once
// Hears of the shell's taskbar for the program. The taskbar belongs to another process: when that
// process ends, a window the program put inside it goes with it, and the window's own thread may
// hear nothing of it (Wine says nothing), so a short poll lets the owner look. A new taskbar
// announces itself with the registered message "TaskbarCreated", which the shell sends to
// top-level windows only; the watch is a hidden top-level window of its own so that it always
// hears it. The watch keeps no window of its own to look at: the owner looks at what it has now
// on every poll, so no order of calls can leave a window unwatched.
#include "platform/runtime/timer.h"
#include "platform/runtime/window.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

// The secondary taskbars, one on each other monitor where the shell shows them: the top-level
// windows of class "Shell_SecondaryTrayWnd", in the order the system lists them, found in one
// pass over them.
std::vector<HWND> secondaryTaskbars();

class TaskbarWatch : public Window {
public:
    TaskbarWatch();
    ~TaskbarWatch() override;

    // Every poll, while the watch lives, and first thing on an announcement.
    std::function<void()> onPoll;
    // A taskbar announced itself.
    std::function<void()> onTaskbarCreated;

protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    UINT taskbarCreated_;
    std::unique_ptr<Timer> poll_;
};

}  // namespace platform
