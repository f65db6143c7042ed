/*
 * Runs a system timer on the owner's window under an id made from the object's address, by which
 * the owner finds the object again when WM_TIMER arrives.
 */
#include "platform/runtime/timer.h"

#include "platform/runtime/window.h"

namespace platform {

Timer::Timer(Window& owner, TimerDesign design)
    : owner_(owner), interval_(design.interval), enabled_(design.enabled) {
    // Registered before it starts, so the owner already knows the id at the first tick.
    owner_.addTimer(*this);
    restart();
}

Timer::~Timer() {
    if (owner_.hwnd()) KillTimer(owner_.hwnd(), id());
    owner_.removeTimer(*this);
}

void Timer::setInterval(unsigned milliseconds) {
    if (milliseconds == interval_) return;
    interval_ = milliseconds;
    restart();
}

void Timer::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    restart();
}

void Timer::restart() {
    // SetTimer with an id already running replaces that timer, which restarts the period.
    if (!owner_.hwnd()) return;
    if (enabled_ && interval_ > 0)
        SetTimer(owner_.hwnd(), id(), interval_, nullptr);
    else
        KillTimer(owner_.hwnd(), id());
}

}  // namespace platform
