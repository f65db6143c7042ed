#pragma once
// A timer of a form or a user control: ticks reach its handler through the event loop, via its
// owner's window, while it is enabled and its interval is not 0.
#include <windows.h>

#include <functional>

namespace platform {

class Window;

struct TimerDesign {
    unsigned interval = 0;
    bool enabled = true;
};

class Timer {
public:
    Timer(Window& owner, TimerDesign design);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    unsigned interval() const { return interval_; }
    // A changed interval starts the period afresh; the same value changes nothing.
    void setInterval(unsigned milliseconds);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    std::function<void()> onTick;

    UINT_PTR id() const { return reinterpret_cast<UINT_PTR>(this); }
    void tick() { if (onTick) onTick(); }

private:
    void restart();

    Window& owner_;
    unsigned interval_;
    bool enabled_;
};

}  // namespace platform
