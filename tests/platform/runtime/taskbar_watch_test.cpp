/*
 * Checks that TaskbarWatch polls repeatedly and reports the shell's TaskbarCreated message, using
 * callbacks that the fixture turns into entries in events. The watch has a window of its own, so
 * its reports come while messages are pumped or when one is sent straight to it.
 */
#include "platform/runtime/taskbar_watch.h"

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
    // With polling silenced, the first entry can only come from a broadcast. A null callback is
    // therefore a valid setting.
    watch.onPoll = nullptr;
    ASSERT_TRUE(PostMessageW(HWND_BROADCAST, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0));
    ASSERT_TRUE(PostMessageW(HWND_BROADCAST, RegisterWindowMessageW(L"Vesmira.SomethingElse"), 0, 0));
    EXPECT_TRUE(testing_support::pumpUntil([&] { return !events.empty(); }, testing_support::kWaitBoundMs));
    testing_support::pumpUntil(nullptr, 200);
    EXPECT_EQ(events, std::vector<std::string>{"created"}) << "the announcement alone";
    EXPECT_FALSE(IsWindowVisible(watch.hwnd())) << "the watch is never seen";
}

TEST_F(Watch, AnAnnouncementPollsBeforeItIsReported) {
    // Sending to a window of the same thread runs its procedure at once, so both entries are there
    // on return without any pumping.
    SendMessageW(watch.hwnd(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"poll", "created"}));
}

}  // namespace
