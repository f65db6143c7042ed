#pragma once
// Hears of the shell's taskbar for a window the program put inside it. The taskbar belongs to
// another process: when that process ends, the window inside it goes with it, and the window's
// own thread may hear nothing of it (Wine says nothing), so a short timer looks for it. A new
// taskbar announces itself with the registered message "TaskbarCreated", which the shell sends
// to top-level windows only; the watch is a hidden top-level window of its own so that it always
// hears it.
#include "platform/timer.h"
#include "platform/window.h"

#include <functional>
#include <memory>

namespace platform {

class TaskbarWatch : public Window {
public:
    TaskbarWatch();
    ~TaskbarWatch() override;

    // The window whose loss is reported, once; null watches nothing.
    void watch(HWND window);

    // The watched window is gone. Reported before an announcement that finds it gone.
    std::function<void()> onLost;
    // A taskbar announced itself.
    std::function<void()> onTaskbarCreated;

protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void checkWatched();

    UINT taskbarCreated_;
    HWND watched_ = nullptr;
    std::unique_ptr<Timer> poll_;
};

}  // namespace platform
