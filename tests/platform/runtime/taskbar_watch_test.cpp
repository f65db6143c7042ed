#include "platform/runtime/taskbar_watch.h"

#include "platform/runtime/form.h"
#include "platform/runtime/timer.h"

#include "support/windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class Watch : public testing::Test {
protected:
    void SetUp() override {
        watch.onPoll = [this] { events.push_back("poll"); };
        watch.onTaskbarCreated = [this] { events.push_back("created"); };
    }
    size_t count(const std::string& event) const { return std::count(events.begin(), events.end(), event); }
    platform::TaskbarWatch watch;
    std::vector<std::string> events;
};

TEST_F(Watch, PollsAsLongAsItLives) {
    EXPECT_TRUE(testing_support::pumpUntil([&] { return count("poll") >= 3; }, testing_support::kWaitBoundMs))
        << "polls: " << count("poll");
    EXPECT_EQ(count("created"), 0u);
}

TEST_F(Watch, HearsTheTaskbarAnnouncedToEveryTopLevelWindow) {
    watch.onPoll = nullptr;
    ASSERT_TRUE(PostMessageW(HWND_BROADCAST, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0));
    ASSERT_TRUE(PostMessageW(HWND_BROADCAST, RegisterWindowMessageW(L"Vesmira.SomethingElse"), 0, 0));
    EXPECT_TRUE(testing_support::pumpUntil([&] { return !events.empty(); }, testing_support::kWaitBoundMs));
    // Both posted before the wait: once the queue is empty, the other message has been handled too.
    ASSERT_TRUE(testing_support::drained());
    EXPECT_EQ(events, std::vector<std::string>{"created"}) << "the announcement alone";
    EXPECT_FALSE(IsWindowVisible(watch.hwnd())) << "the watch is never seen";
}

// A change of the displays or of the work area may have moved or remade a taskbar.
TEST_F(Watch, LooksAtOnceWhenTheScreenChanges) {
    for (const UINT message : {WM_DISPLAYCHANGE, WM_SETTINGCHANGE}) {
        events.clear();
        SendMessageW(watch.hwnd(), message, 0, 0);
        EXPECT_EQ(events, std::vector<std::string>{"poll"}) << message;
    }
}

// Beside the face's tick, every 300 ms, the poll (a quarter of a second) waits for the tick's
// wake-up: on its own it would come twice between two ticks now and then.
TEST_F(Watch, ThePollRidesTheTicksOfAShownForm) {
    platform::Form form([] {
        platform::FormDesign d = testing_support::borderlessHost(0, 0, 600, 300);
        d.takesActivation = false;
        return d;
    }());
    form.load(nullptr);
    form.show();
    platform::Timer tick(form, platform::TimerDesign{300, true});
    tick.onTick = [this] { events.push_back("tick"); };
    ASSERT_TRUE(testing_support::pumpUntil([&] { return count("tick") >= 8; }, testing_support::kWaitBoundMs));
    for (size_t i = 1; i < events.size(); ++i)
        EXPECT_FALSE(events[i] == "poll" && events[i - 1] == "poll") << "two polls in a row at " << i;
    EXPECT_GE(count("poll"), 6u);
}

TEST_F(Watch, AnAnnouncementPollsBeforeItIsReported) {
    // Sending to a window of the same thread runs its procedure at once, so both entries are there
    // on return without any pumping.
    SendMessageW(watch.hwnd(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"poll", "created"}));
}

}  // namespace
