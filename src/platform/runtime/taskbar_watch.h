#pragma once
// Hears of the shell's taskbars for the program and has the owner look at them. The taskbar
// belongs to another process: when that process ends, a window the program put inside it goes
// with it, and the window's own thread may hear nothing of it (Wine says nothing). A new taskbar
// announces itself with the registered message "TaskbarCreated", which the shell sends to
// top-level windows only; the watch is a hidden top-level window of its own so that it always
// hears it, and the changes of the displays, the work area and waking from sleep too. The watch
// listens to the window events of the taskbars' process (moves, shows, hides, windows made and
// destroyed, changes of order) and to every change of the foreground window: each event about a
// window of a taskbar the faces depend on has the owner look at once, in the message that
// follows it. A slow poll remains for what no event tells (a shell that announces nothing, its
// end): a quarter of a second apart while the shell has never been heard from, a second once it
// has, each riding another timer's wake-up where one comes soon enough (timer.h); it looks for a
// new shell to listen to once a second at most, an announcement at once. The watch keeps
// no window of a face to look at: the owner looks at what it has now, so no order of calls can
// leave a window unwatched.
#include "platform/runtime/timer.h"
#include "platform/runtime/window.h"
#include "platform/win32/win_event_hook.h"

#include <chrono>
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

    // Every look: on the poll, on an event about a taskbar, on a change of the displays, and first
    // thing on an announcement.
    std::function<void()> onPoll;
    // A taskbar announced itself.
    std::function<void()> onTaskbarCreated;

    // The poll's period now, milliseconds.
    unsigned pollInterval() const { return poll_->interval(); }

protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // `polled`: the poll's look, which looks for a new shell to listen to only now and then.
    void look(bool polled = false);
    void listenToShell();
    void heard(DWORD event, HWND window, LONG object, LONG child, bool fromShell);
    bool concerns(HWND window);
    void lookSoon();

    UINT taskbarCreated_;
    std::unique_ptr<Timer> poll_;
    // The taskbars the shell's hooks were made for, and their processes' hooks.
    std::vector<HWND> bars_;
    std::vector<std::unique_ptr<WinEventHook>> shellHooks_;
    std::unique_ptr<WinEventHook> foreground_;
    // Windows of the taskbars seen, so that their destruction is known for theirs.
    std::vector<HWND> followed_;
    bool lookPosted_ = false;
    std::chrono::steady_clock::time_point listenedAt_{};
};

}  // namespace platform
