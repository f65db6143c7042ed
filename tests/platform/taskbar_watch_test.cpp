/*
 * Checks a TaskbarWatch that is given a window and reports its loss, and that also reports the
 * shell's TaskbarCreated message. Both callbacks write to events. Losses are noticed while
 * messages are pumped, or at the latest when an announcement arrives, and each loss must be
 * reported once.
 */
#include "platform/taskbar_watch.h"

#include "support/windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Watch : public testing::Test {
protected:
    void SetUp() override {
        watch.onLost = [this] { events.push_back("lost"); };
        watch.onTaskbarCreated = [this] { events.push_back("created"); };
    }
    // A window of this thread, as the face is, to lose.
    HWND makeWindow() {
        return CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    }
    platform::TaskbarWatch watch;
    std::vector<std::string> events;
};

TEST_F(Watch, LossOfTheWatchedWindowIsReportedOnce) {
    HWND w = makeWindow();
    watch.watch(w);
    // The same wait is used before and after the loss: first to show that a live window brings no
    // report, then that the report is not repeated.
    testing_support::pumpUntil(nullptr, 600);
    EXPECT_TRUE(events.empty()) << "a live window is no loss";
    DestroyWindow(w);
    EXPECT_TRUE(testing_support::pumpUntil([&] { return !events.empty(); }, 2000)) << "the loss is seen";
    testing_support::pumpUntil(nullptr, 600);
    EXPECT_EQ(events, std::vector<std::string>{"lost"}) << "once";
}

TEST_F(Watch, WatchingAnotherWindowOrNoneForgetsTheFirst) {
    HWND first = makeWindow();
    HWND second = makeWindow();
    watch.watch(first);
    // Watching second replaces first, so destroying first goes unnoticed while second is still
    // alive.
    watch.watch(second);
    DestroyWindow(first);
    testing_support::pumpUntil(nullptr, 600);
    EXPECT_TRUE(events.empty()) << "the first is no longer watched";
    // Passing null ends the watching, and destroying second then brings no report either.
    watch.watch(nullptr);
    DestroyWindow(second);
    testing_support::pumpUntil(nullptr, 600);
    EXPECT_TRUE(events.empty()) << "nothing is watched";
}

TEST_F(Watch, HearsTheTaskbarAnnouncedToEveryTopLevelWindow) {
    ASSERT_TRUE(PostMessageW(HWND_BROADCAST, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0));
    ASSERT_TRUE(PostMessageW(HWND_BROADCAST, RegisterWindowMessageW(L"Vesmira.SomethingElse"), 0, 0));
    EXPECT_TRUE(testing_support::pumpUntil([&] { return !events.empty(); }, 2000));
    testing_support::pumpUntil(nullptr, 200);
    EXPECT_EQ(events, std::vector<std::string>{"created"}) << "the announcement alone";
    EXPECT_FALSE(IsWindowVisible(watch.hwnd())) << "the watch is never seen";
}

TEST_F(Watch, AnAnnouncementAfterALossNotYetSeenReportsTheLossFirst) {
    HWND w = makeWindow();
    watch.watch(w);
    DestroyWindow(w);
    // No messages are pumped after the window is destroyed, so the watch has not yet noticed the
    // loss by itself. The announcement must make it look first, which puts "lost" ahead of
    // "created".
    SendMessageW(watch.hwnd(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"lost", "created"}));
    testing_support::pumpUntil(nullptr, 600);
    EXPECT_EQ(events.size(), 2u) << "the loss is not reported again";
}

}  // namespace
