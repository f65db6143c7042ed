// The face and the taskbar's window events: a stand-in taskbar that tells what happens to its
// windows, as Windows does, and one that says nothing, as Wine does of another program's. The face
// ends where it belongs either way; told, it follows each step of a slide.
#include "e2e/driving.h"
#include "e2e/face_checks.h"
#include "e2e/program.h"
#include "e2e/taskbar_process.h"
#include "platform/win32/dpi.h"
#include "platform/win32/screen.h"
#include "support/input.h"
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

skin::SkinRecord look() {
    auto l = testing_support::e2eLook();
    const platform::Dpi dpi = testing_support::runDpi();
    l.Left = static_cast<int16_t>(platform::pixelsToTwips(10, dpi));
    l.Top = static_cast<int16_t>(platform::pixelsToTwips(2, dpi));
    return l;
}

int px(int twips) { return platform::twipsToPixels(twips, testing_support::runDpi()); }

// Windows 11: a topmost top-level window left of the show-desktop strip, Top below the bar's top.
bool floatsOver(HWND face, HWND tray, const skin::SkinRecord& l) {
    const RECT a = screenRect(tray);
    const RECT r = screenRect(face);
    const int corner = a.right - MulDiv(12, platform::windowDpi(tray).dotsPerInch, 96);
    return GetAncestor(face, GA_PARENT) == GetDesktopWindow() && topmost(face) && r.right == corner - px(l.Left) &&
           r.top == a.top + px(l.Top);
}

// Classic: inside the clock window at Left, Top.
bool inClock(HWND face, HWND clock, const skin::SkinRecord& l) {
    if (!clock || GetAncestor(face, GA_PARENT) != clock) return false;
    const RECT r = testing_support::placeInParent(face);
    return r.left == px(l.Left) && r.top == px(l.Top);
}

class WindowEvents : public testing::TestWithParam<EventCase> {
protected:
    void SetUp() override {
        const auto& c = GetParam();
        if (c.tree == Tree::Classic) bar.emplace(kTray, kArea, kClock, TaskbarProcess::Announce::No, c.events);
        else bar.emplace(kTray, kArea, TaskbarProcess::Announce::No, c.events);
        ASSERT_NE(bar->notify, nullptr) << "the stand-in taskbar did not come up";
        ASSERT_TRUE(testing_support::movePointer({5, 5}));
        program.start();
        ASSERT_TRUE(pumpUntil([&] { return (face = program.waitForFace(0)) && where(); }, testing_support::kStartTimeout))
            << "the face must first be on its taskbar";
    }

    // Where the face belongs, and above the bar when it floats.
    bool where() const {
        if (GetParam().tree == Tree::Classic) return inClock(face, bar->clock, l);
        return floatsOver(face, bar->tray, l) && above(face, bar->tray);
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

    const skin::SkinRecord l = look();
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
            EXPECT_TRUE(pumpUntil([&] { return (face = program.waitForFace(0)) && where(); }, kBound))
                << "on the remade tray";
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
