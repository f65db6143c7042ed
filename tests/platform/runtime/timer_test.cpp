#include "platform/runtime/form.h"
#include "platform/runtime/timer.h"
#include "support/twips.h"
#include "support/windows.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// What ticked, in order, and the time of the message each tick came in: the ticks of one wake-up
// share it.
std::string ticks;
std::vector<LONG> wakeUps;

// A form with one timer, which notes its letter at each tick.
template <char Letter, unsigned PeriodMs>
class TickingForm : public platform::Form {
public:
    TickingForm() : Form(design()) {}
    std::unique_ptr<platform::Timer> timer;

protected:
    static platform::FormDesign design() {
        platform::FormDesign d;
        d.caption = std::wstring(1, static_cast<wchar_t>(Letter));
        d.border = platform::FormBorder::None;
        d.showInTaskbar = false;
        d.takesActivation = false;
        d.clientWidth = platform::pixelsToTwips(40, testing_support::runDpi());
        d.clientHeight = platform::pixelsToTwips(20, testing_support::runDpi());
        d.startUp = platform::StartUpPosition::Manual;
        return d;
    }
    void createControls() override {
        timer = std::make_unique<platform::Timer>(*this, platform::TimerDesign{PeriodMs, true});
        timer->onTick = [] {
            ticks += Letter;
            wakeUps.push_back(GetMessageTime());
        };
    }
};

// The face's tick, and a hidden menu's pointer test.
platform::FormInstance<TickingForm<'T', 300>> shownForm;
platform::FormInstance<TickingForm<'h', 100>> hiddenForm;
// A hidden watch's poll, a little faster than the face's tick.
platform::FormInstance<TickingForm<'p', 260>> pollForm;

size_t count(char letter) { return static_cast<size_t>(std::count(ticks.begin(), ticks.end(), letter)); }

class Timers : public testing::Test {
protected:
    void TearDown() override {
        shownForm.unload();
        hiddenForm.unload();
        pollForm.unload();
        ticks.clear();
        wakeUps.clear();
    }
};

// Woken for the shown form's tick, the program runs the hidden form's too: the hidden one, three
// times as fast on its own, never ticks twice without the shown one between.
TEST_F(Timers, AHiddenFormsTimerRidesTheWakeUpOfAShownOne) {
    shownForm().show();
    hiddenForm();
    ASSERT_TRUE(testing_support::pumpUntil([] { return count('T') >= 6; }, testing_support::kWaitBoundMs));
    EXPECT_EQ(ticks.find("hh"), std::string::npos) << ticks;
    EXPECT_GE(count('h'), 4u) << "it still ticks: " << ticks;

    // Shown, it keeps its own period again.
    hiddenForm().show();
    ticks.clear();
    ASSERT_TRUE(testing_support::pumpUntil([] { return count('T') >= 3; }, testing_support::kWaitBoundMs));
    EXPECT_NE(ticks.find("hh"), std::string::npos) << ticks;
}

// Each of its ticks rides one of the shown form's: one that kept a beat of its own would fall due
// alone, just before the shown one's next tick, every few of them.
TEST_F(Timers, AHiddenFormsTimerNeverWakesTheProgramAloneBesideAShownOne) {
    shownForm().show();
    pollForm();
    ASSERT_TRUE(testing_support::pumpUntil([] { return count('T') >= 12; }, testing_support::kWaitBoundMs));
    std::set<LONG> shownWakeUps;
    for (size_t i = 0; i < ticks.size(); ++i)
        if (ticks[i] == 'T') shownWakeUps.insert(wakeUps[i]);
    for (size_t i = 0; i < ticks.size(); ++i) {
        if (ticks[i] == 'p') {
            EXPECT_EQ(shownWakeUps.count(wakeUps[i]), 1u) << "tick " << i << " of " << ticks;
        }
    }
    EXPECT_GE(count('p'), 8u) << ticks;
}

// Nothing else wakes the program: the hidden form's timer ticks at the end of its wait.
TEST_F(Timers, AHiddenFormsTimerTicksAloneToo) {
    hiddenForm();
    EXPECT_TRUE(testing_support::pumpUntil([] { return count('h') >= 3; }, testing_support::kWaitBoundMs)) << ticks;
}

}  // namespace
