#include "platform/runtime/timer.h"

#include "platform/runtime/window.h"
#include "platform/win32/errors.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace platform {
namespace {

using Clock = Timer::Clock;
using std::chrono::milliseconds;

constexpr wchar_t kCarrierClass[] = L"VesmiraTimers";
constexpr UINT_PTR kWakeUp = 1;
// A hidden form's pointer test or date can wait for the next tick of the face.
constexpr unsigned kHiddenMayWaitMs = 250;
// A system timer may come a little before the time asked for, as the clock counts it.
constexpr milliseconds kEarly{5};

// Shown as far as the program goes: its own windows from the owner up. A window of another
// program's that holds one (a taskbar holding the face) shows or hides it at its own will and counts
// as shown; under Wine each look at such a window is a call to the system's server, so this is asked
// only when the program shows or hides a window of its own (visibilityChanged), not at every wake-up.
bool shownByProgram(HWND w) {
    if (!w) return false;
    for (; w && w != GetDesktopWindow() && Window::fromHandle(w); w = GetAncestor(w, GA_PARENT))
        if (!(GetWindowLongW(w, GWL_STYLE) & WS_VISIBLE)) return false;
    return true;
}

class Carrier;
// The program's one carrier, until it is gone at the program's end (forms outlive it).
Carrier* current = nullptr;

// A hidden message-only window whose one system timer is set for the first time a timer may not
// pass.
class Carrier : public Window {
public:
    Carrier() {
        createOwn(kCarrierClass, 0, 0, HWND_MESSAGE, RECT{});
        current = this;
    }
    ~Carrier() override { current = nullptr; }

    void add(Timer& t) { timers_.push_back({&t, shownByProgram(t.owner().hwnd())}); }
    void remove(Timer& t) {
        std::erase_if(timers_, [&t](const Entry& e) { return e.timer == &t; });
    }
    void visibilityChanged() {
        for (Entry& e : timers_) e.shown = shownByProgram(e.timer->owner().hwnd());
        schedule();
    }

    // Set again for what the timers need now; `wokenByTimer`: the system timer has just fired, so
    // it fires again one period on if it is left as it is.
    void schedule(bool wokenByTimer = false) {
        if (!hwnd()) return;
        const Clock::time_point now = Clock::now();
        Clock::time_point latest = Clock::time_point::max();
        for (const Entry& e : timers_)
            if (e.timer->running()) latest = std::min(latest, e.timer->due() + milliseconds(mayWait(e)));
        if (latest == Clock::time_point::max()) {
            KillTimer(hwnd(), kWakeUp);
            armedMs_ = 0;
            return;
        }
        const auto wait = std::chrono::ceil<milliseconds>(latest - now).count();
        const UINT ms = static_cast<UINT>(std::max<long long>(wait, USER_TIMER_MINIMUM));
        // Set again, the system timer costs a call to the system's server: one that fires again
        // within the timer's own unevenness of the time asked for is left running.
        if (wokenByTimer && armedMs_ && ms + kEarly.count() >= armedMs_ && ms <= armedMs_ + kEarly.count()) return;
        SetTimer(hwnd(), kWakeUp, ms, nullptr);
        armedMs_ = ms;
    }

protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_TIMER && wParam == kWakeUp) {
            wake();
            return 0;
        }
        return Window::handleMessage(message, wParam, lParam);
    }

private:
    // Every timer that is due, the earliest first, once some timer may wait no longer: a system
    // timer that comes early (it keeps its own beat while it is left running) runs none, so that
    // one that may wait never ticks alone. A tick may make or end timers.
    void wake() {
        const Clock::time_point now = Clock::now();
        const bool waitOver = std::any_of(timers_.begin(), timers_.end(), [&](const Entry& e) {
            return e.timer->running() && e.timer->due() + milliseconds(mayWait(e)) <= now + kEarly;
        });
        while (waitOver) {
            const Entry* next = nullptr;
            for (const Entry& e : timers_)
                if (e.timer->running() && e.timer->due() <= now + kEarly && (!next || e.timer->due() < next->timer->due()))
                    next = &e;
            if (!next) break;
            next->timer->tick(now, mayWait(*next) > 0);
        }
        schedule(true);
    }

    struct Entry {
        Timer* timer;
        bool shown;
    };
    static unsigned mayWait(const Entry& e) {
        return e.shown ? e.timer->mayWait() : std::max(e.timer->mayWait(), kHiddenMayWaitMs);
    }

    std::vector<Entry> timers_;
    UINT armedMs_ = 0;
};

Carrier& carrier() {
    static Carrier c;
    return c;
}

}  // namespace

Timer::Timer(Window& owner, TimerDesign design)
    : owner_(owner), interval_(design.interval), enabled_(design.enabled), mayWait_(design.mayWait) {
    carrier().add(*this);
    restart();
}

Timer::~Timer() {
    if (!current) return;
    current->remove(*this);
    current->schedule();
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

void Timer::setMayWait(unsigned milliseconds) {
    if (milliseconds == mayWait_) return;
    mayWait_ = milliseconds;
    carrier().schedule();
}

void Timer::visibilityChanged() { carrier().visibilityChanged(); }

void Timer::tick(Clock::time_point now, bool mayWait) {
    const milliseconds period(interval_);
    // Late ticks are not made up for, nor ticked twice in one wake-up. One that may wait keeps no
    // beat of its own: its period counts from the wake-up it rode, or it would fall due alone just
    // before the next one.
    due_ = !mayWait && due_ + period > now + kEarly ? due_ + period : now + period;
    // A timer whose window went (with another program's) ticks no more.
    if (!owner_.hwnd()) return;
    runEvent([this] { if (onTick) onTick(); });
}

void Timer::restart() {
    due_ = Clock::now() + milliseconds(interval_);
    carrier().schedule();
}

}  // namespace platform
