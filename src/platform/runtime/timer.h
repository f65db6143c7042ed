#pragma once
// A timer of a form or a user control: ticks reach its handler through the event loop while it
// is enabled, its interval is not 0 and its window is there. Every timer of the program is carried
// by one system timer, which wakes the program once for all that are due: a tick that may wait
// (it says how long, and any timer of a window the program has hidden, or holds in a hidden window
// of its own, may wait a quarter of a second)
// is run at a wake-up another timer needs, or at the end of its wait. Under Wine each wake-up
// costs about as much as the work a tick does.
#include <windows.h>

#include <chrono>
#include <functional>

namespace platform {

class Window;

struct TimerDesign {
    unsigned interval = 0;
    bool enabled = true;
    // How long past its time a tick may wait for another timer's wake-up.
    unsigned mayWait = 0;
};

class Timer {
public:
    using Clock = std::chrono::steady_clock;

    Timer(Window& owner, TimerDesign design);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    unsigned interval() const { return interval_; }
    // A changed interval starts the period afresh; the same value changes nothing.
    void setInterval(unsigned milliseconds);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    void setMayWait(unsigned milliseconds);

    std::function<void()> onTick;

    // The program showed or hid a window of its own (forms and controls call it): its timers may wait
    // longer, or no longer.
    static void visibilityChanged();

    bool running() const { return enabled_ && interval_ > 0; }
    Window& owner() const { return owner_; }
    unsigned mayWait() const { return mayWait_; }
    Clock::time_point due() const { return due_; }
    // Runs the handler; the next tick is one period later (`mayWait`: one period after now).
    void tick(Clock::time_point now, bool mayWait);

private:
    void restart();

    Window& owner_;
    unsigned interval_;
    bool enabled_;
    unsigned mayWait_;
    Clock::time_point due_{};
};

}  // namespace platform
