// The clock on Windows 11's taskbar, which draws its own clock: the stand-in taskbar is a process
// of its own with that taskbar's windows and no clock window, and the real program's face floats
// over the clock's corner at the right end of its bar.
#include "e2e/driving.h"
#include "e2e/face_checks.h"
#include "e2e/program.h"
#include "e2e/taskbar_process.h"
#include "platform/win32/screen.h"
#include "support/input.h"
#include "support/face_places.h"
#include "support/twips.h"
#include "support/windows.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using testing_support::above;
using testing_support::e2eLook;
using testing_support::floatsOverTheCorner;
using testing_support::kStartTimeout;
using testing_support::OtherProgram;
using testing_support::Program;
using testing_support::pumpUntil;
using testing_support::screenRect;
using testing_support::TaskbarProcess;
using testing_support::topmost;

constexpr unsigned kBound = testing_support::kWaitBoundMs;

const RECT kTray{0, 976, 1280, 1024};
const RECT kArea{1000, 0, 1280, 48};

class Windows11 : public testing::Test {
protected:
    // The stand-in taskbar up and the program started on it, its face over the area.
    HWND start(const skin::SkinRecord& l) {
        EXPECT_NE(bar.notify, nullptr) << "the stand-in taskbar did not come up";
        if (!bar.notify) return nullptr;
        program.emplace(l);
        // The hidden menu of the start-up loads at the pointer, away from the face.
        EXPECT_TRUE(testing_support::movePointer({5, 5}));
        program->start();
        HWND face = program->waitForFace(
            [&](HWND f) { return floatsOverTheCorner(f, bar.tray, l); }, kStartTimeout);
        EXPECT_NE(face, nullptr) << "the face must float over the clock's corner";
        return face;
    }
    TaskbarProcess bar{kTray, kArea, TaskbarProcess::Announce::No};
    std::optional<Program> program;
};

struct Corner {
    const char* name;
    int left;
    int top;
};

class Windows11Corner : public Windows11, public testing::WithParamInterface<Corner> {};

TEST_P(Windows11Corner, FaceFloatsOverTheClocksCorner) {
    const auto l = e2eLook(GetParam().left, GetParam().top);
    HWND face = start(l);
    ASSERT_NE(face, nullptr);
    const LONG ex = GetWindowLongW(face, GWL_EXSTYLE);
    EXPECT_TRUE(ex & WS_EX_NOACTIVATE) << "it takes no activation";
    EXPECT_TRUE(ex & WS_EX_TOOLWINDOW) << "no taskbar button, not in Alt+Tab";
    EXPECT_FALSE(ex & WS_EX_APPWINDOW);
    EXPECT_TRUE(above(face, bar.tray));
    EXPECT_TRUE(pumpUntil([&] { return testing_support::drawnOnScreen(face); }, kBound)) << "drawn over the taskbar's own time";
    EXPECT_TRUE(program->running());
}

// Left and Top in twips: at the corner, inside it, in parts of a pixel at 96 dpi.
INSTANTIATE_TEST_SUITE_P(Places, Windows11Corner,
                         testing::Values(Corner{"AtTheCorner", 0, 0}, Corner{"Inside", 150, 60},
                                         Corner{"PartPixels", 100, 50}),
                         [](const testing::TestParamInfo<Corner>& i) { return std::string(i.param.name); });

TEST_F(Windows11, FaceIsBackAboveTheTaskbarBroughtToTheFront) {
    const auto l = e2eLook(0, 0);
    HWND face = start(l);
    ASSERT_NE(face, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return testing_support::drawnOnScreen(face); }, kBound));
    // Another program works in front, the taskbar behind the face.
    OtherProgram other(RECT{100, 100, 400, 300}, OtherProgram::Topmost::No);
    ASSERT_TRUE(pumpUntil([&] { return GetForegroundWindow() == other.window; }, kBound));

    // The program held still, the taskbar clicked at its middle, far from the face at its right
    // end: it comes in front of the face.
    program->suspend();
    const bool clicked = testing_support::clickWindow(bar.tray);
    const bool inFront =
        clicked && pumpUntil([&] { return GetForegroundWindow() == bar.tray && above(bar.tray, face); }, kBound);
    program->resume();
    ASSERT_TRUE(clicked);
    ASSERT_TRUE(inFront) << "the click must bring the taskbar in front of the face";

    EXPECT_TRUE(pumpUntil([&] { return above(face, bar.tray); }, kBound)) << "the face goes back above it";
    EXPECT_TRUE(pumpUntil([&] { return testing_support::drawnOnScreen(face); }, kBound));

    ASSERT_TRUE(testing_support::clickWindow(face));
    ASSERT_TRUE(program->settled(kBound)) << "the program has had the click";
    EXPECT_EQ(GetForegroundWindow(), bar.tray) << "a click on the face leaves the taskbar active";
    ASSERT_TRUE(testing_support::clickWindow(face, true));
    EXPECT_NE(program->waitForWindow([](HWND w) {
        return testing_support::windowClass(w) == L"VesmiraForm" && testing_support::windowText(w) == L"frmMenu" &&
               IsWindowVisible(w);
    }, kBound), nullptr) << "its right click still opens the menu";
}

// The notification area and the bar, moved by the test as the shell moves them.
struct Change {
    const char* what;
    bool wholeBar;
    RECT place;  // screen pixels for the bar, inside the bar for the area
};

TEST_F(Windows11, FaceFollowsTheBarAndNotTheNotificationArea) {
    const auto l = e2eLook(150, 60);
    HWND face = start(l);
    ASSERT_NE(face, nullptr);
    const Change changes[] = {
        {"icons come: the area widens to the left", false, RECT{880, 0, 1280, 48}},
        {"the area ends before the bar does", false, RECT{860, 0, 1220, 48}},
        {"the area's rectangle empty", false, RECT{0, 0, 0, 0}},
        {"the bar moved to the top", true, RECT{0, 0, 1280, 48}},
        {"a taller window", true, RECT{0, 952, 1280, 1024}},
        {"a shorter bar on a narrower screen part", true, RECT{0, 984, 1000, 1024}},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        SetWindowPos(c.wholeBar ? bar.tray : bar.notify, nullptr, c.place.left, c.place.top, c.place.right - c.place.left,
                     c.place.bottom - c.place.top, SWP_NOZORDER | SWP_NOACTIVATE);
        EXPECT_TRUE(pumpUntil([&] { return floatsOverTheCorner(face, bar.tray, l); }, kBound))
            << "the face must follow the bar: " << floatsOverTheCorner(face, bar.tray, l).message();
    }
    EXPECT_TRUE(pumpUntil([&] { return testing_support::drawnOnScreen(face); }, kBound));
    EXPECT_EQ(program->waitForFace(0), face) << "the same face all along";
}

struct FullScreenCase {
    const char* name;
    int shortBy;  // pixels left uncovered at the monitor's bottom
    OtherProgram::Topmost topmost;
    bool stepsAside;
    bool leavesFullScreen = false;  // ends as a smaller window still in front, else closed
    OtherProgram::Frame frame = OtherProgram::Frame::None;
};

class Windows11FullScreen : public Windows11, public testing::WithParamInterface<FullScreenCase> {};

TEST_P(Windows11FullScreen, FaceStepsAsideForAFullScreenProgramAndComesBack) {
    const auto& c = GetParam();
    const auto l = e2eLook(0, 0);
    HWND face = start(l);
    ASSERT_NE(face, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return testing_support::drawnOnScreen(face); }, kBound));
    MONITORINFO m{sizeof(m)};
    GetMonitorInfoW(MonitorFromWindow(face, MONITOR_DEFAULTTONEAREST), &m);
    RECT place = m.rcMonitor;
    place.bottom -= c.shortBy;

    {
        OtherProgram other(place, c.topmost, c.frame);
        ASSERT_NE(other.window, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return GetForegroundWindow() == other.window; }, kBound));
        if (c.frame == OtherProgram::Frame::Maximised) {
            ASSERT_TRUE(IsZoomed(other.window));
        }
        if (c.stepsAside) {
            EXPECT_TRUE(pumpUntil([&] { return above(other.window, face) &&
                       testing_support::sample(screenRect(face), RGB(0, 0, 0x80), RGB(0xFF, 0xFF, 0)).background == 0; }, kBound))
                << "the face must lie beneath the full-screen window";
        } else {
            // The bar moved a row up, the face placed anew: the look that placed it saw the window
            // in front too. Wine shows a window just mapped over every other on the X display,
            // whatever the z-order says, so only the z-order is looked at here.
            RECT moved = screenRect(bar.tray);
            OffsetRect(&moved, 0, -1);
            SetWindowPos(bar.tray, nullptr, moved.left, moved.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            ASSERT_TRUE(pumpUntil([&] {
                return screenRect(face).top == moved.top + platform::twipsToPixels(l.Top, testing_support::runDpi());
            }, kBound)) << "the face follows the bar";
            EXPECT_TRUE(above(face, other.window)) << "no full-screen program: the face stays in front";
            EXPECT_TRUE(above(face, bar.tray)) << "and above the taskbar";
            EXPECT_TRUE(topmost(face));
        }
        EXPECT_TRUE(IsWindowVisible(face));
        if (c.leavesFullScreen) {
            SetWindowPos(other.window, nullptr, 100, 100, 400, 300, SWP_NOZORDER | SWP_NOACTIVATE);
            EXPECT_TRUE(pumpUntil([&] { return topmost(face) && above(face, bar.tray) && testing_support::drawnOnScreen(face); }, kBound))
                << "out of full screen, the window lets the face back above the taskbar";
            EXPECT_EQ(GetForegroundWindow(), other.window);
        }
        ASSERT_TRUE(other.close());
    }
    EXPECT_TRUE(pumpUntil([&] { return topmost(face) && above(face, bar.tray) && testing_support::drawnOnScreen(face); }, kBound))
        << "when it ends, the face is back above the taskbar";
    EXPECT_TRUE(floatsOverTheCorner(face, bar.tray, l));
}

INSTANTIATE_TEST_SUITE_P(Others, Windows11FullScreen,
                         testing::Values(FullScreenCase{"FullScreen", 0, OtherProgram::Topmost::No, true},
                                         FullScreenCase{"FullScreenTopmost", 0, OtherProgram::Topmost::Yes, true},
                                         FullScreenCase{"LeavesFullScreen", 0, OtherProgram::Topmost::No, true, true},
                                         FullScreenCase{"ARowShort", 1, OtherProgram::Topmost::No, false},
                                         // Where the taskbar hides itself a maximised window covers
                                         // the monitor too.
                                         FullScreenCase{"Maximised", 0, OtherProgram::Topmost::No, false, false,
                                                        OtherProgram::Frame::Maximised},
                                         FullScreenCase{"CaptionedOverTheMonitor", 0, OtherProgram::Topmost::No,
                                                        false, false, OtherProgram::Frame::Captioned},
                                         FullScreenCase{"SizingFrameOverTheMonitor", 0, OtherProgram::Topmost::No,
                                                        false, false, OtherProgram::Frame::Sizing}),
                         [](const testing::TestParamInfo<FullScreenCase>& i) { return std::string(i.param.name); });

}  // namespace
