// The face and the taskbar's window events: a stand-in taskbar that tells what happens to its
// windows, as Windows does, and one that says nothing, as Wine does of another program's. The face
// ends where it belongs either way; told, it follows each step of a slide.
#include "e2e/driving.h"
#include "e2e/face_checks.h"
#include "e2e/program.h"
#include "e2e/taskbar_process.h"
#include "support/input.h"
#include "support/face_places.h"
#include "support/twips.h"
#include "support/windows.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using testing_support::OtherProgram;
using testing_support::Program;
using testing_support::TaskbarProcess;
using testing_support::above;
using testing_support::pumpUntil;
using testing_support::screenRect;
using testing_support::topmost;

constexpr unsigned kBound = testing_support::kWaitBoundMs;
using Events = TaskbarProcess::Events;

const RECT kTray{0, 976, 1280, 1024};
const RECT kArea{1000, 0, 1280, 48};
const RECT kClock{180, 4, 260, 44};
// An auto-hiding bar leaves 2 pixels on the screen.
constexpr LONG kHiddenTop = 1024 - 2;

enum class Tree { Classic, Windows11 };
enum class Change { Slides, Clicked, TrayRemade };

struct EventCase {
    const char* name;
    Events events;
    Tree tree;
    Change change;
};

class WindowEvents : public testing::TestWithParam<EventCase> {
protected:
    void SetUp() override {
        const auto& c = GetParam();
        if (c.tree == Tree::Classic) bar.emplace(kTray, kArea, kClock, TaskbarProcess::Announce::No, c.events);
        else bar.emplace(kTray, kArea, TaskbarProcess::Announce::No, c.events);
        ASSERT_NE(bar->notify, nullptr) << "the stand-in taskbar did not come up";
        ASSERT_TRUE(testing_support::movePointer({5, 5}));
        program.start();
        face = program.waitForFace([&](HWND f) { return where(f); }, testing_support::kStartTimeout);
        ASSERT_NE(face, nullptr) << "the face must first be on its taskbar";
    }

    // Where the face belongs, and above the bar when it floats.
    bool where() const { return where(face); }
    bool where(HWND f) const {
        if (GetParam().tree == Tree::Classic) return testing_support::inTheClock(f, bar->clock, l);
        return testing_support::floatsOverTheCorner(f, bar->tray, l) && above(f, bar->tray);
    }

    // The bar slides out of sight and back, three times, as an auto-hiding one does; the number of
    // changes of the face's place seen on the way.
    int slides() {
        int changes = 0;
        LONG seen = screenRect(face).top;
        for (int i = 0; i < 3; ++i)
            for (const LONG top : {kHiddenTop, kTray.top}) {
                bar->slideTo(top);
                pumpUntil([&] {
                    const LONG now = screenRect(face).top;
                    if (now != seen) ++changes;
                    seen = now;
                    return screenRect(bar->tray).top == top && where();
                }, kBound);
            }
        return changes;
    }

    const skin::SkinRecord l = testing_support::e2eLook(testing_support::twipsOf(10), testing_support::twipsOf(2));
    std::optional<TaskbarProcess> bar;
    Program program{l};
    HWND face = nullptr;
};

TEST_P(WindowEvents, FaceIsWhereItBelongsAfterTheChange) {
    const auto& c = GetParam();
    switch (c.change) {
        case Change::Slides: {
            const int changes = slides();
            EXPECT_TRUE(where()) << "on the bar once it is back";
            // Told, each of the 12 steps each way moves the face; a poll would see a few.
            if (c.events == Events::Told && c.tree == Tree::Windows11) {
                EXPECT_GE(changes, 24) << "it follows the slide";
            }
            break;
        }
        case Change::Clicked: {
            OtherProgram other(RECT{100, 100, 400, 300}, OtherProgram::Topmost::No);
            ASSERT_TRUE(pumpUntil([&] { return GetForegroundWindow() == other.window; }, kBound));
            ASSERT_TRUE(testing_support::clickWindow(bar->tray));
            ASSERT_TRUE(pumpUntil([&] { return GetForegroundWindow() == bar->tray; }, kBound));
            EXPECT_TRUE(pumpUntil([&] { return where(); }, kBound)) << "back above the clicked bar";
            break;
        }
        case Change::TrayRemade: {
            ASSERT_TRUE(bar->remake());
            face = program.waitForFace([&](HWND f) { return where(f); }, kBound);
            EXPECT_NE(face, nullptr) << "on the remade tray";
            break;
        }
    }
    EXPECT_EQ(topmost(face), c.tree == Tree::Windows11);
    EXPECT_TRUE(program.running());
}

INSTANTIATE_TEST_SUITE_P(
    Taskbar, WindowEvents,
    testing::Values(EventCase{"ToldClassicSlides", Events::Told, Tree::Classic, Change::Slides},
                    EventCase{"ToldClassicClockRemade", Events::Told, Tree::Classic, Change::TrayRemade},
                    EventCase{"SilentClassicClockRemade", Events::Silent, Tree::Classic, Change::TrayRemade},
                    EventCase{"ToldWindows11Slides", Events::Told, Tree::Windows11, Change::Slides},
                    EventCase{"SilentWindows11Slides", Events::Silent, Tree::Windows11, Change::Slides},
                    EventCase{"ToldWindows11Clicked", Events::Told, Tree::Windows11, Change::Clicked},
                    EventCase{"SilentWindows11Clicked", Events::Silent, Tree::Windows11, Change::Clicked},
                    EventCase{"ToldWindows11AreaRemade", Events::Told, Tree::Windows11, Change::TrayRemade},
                    EventCase{"SilentWindows11AreaRemade", Events::Silent, Tree::Windows11, Change::TrayRemade}),
    [](const testing::TestParamInfo<EventCase>& i) { return std::string(i.param.name); });

}  // namespace
