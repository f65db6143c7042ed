// A form floating over a stand-in taskbar that draws its own clock, for as long as the taskbar's
// notification area lives.
#include "platform/runtime/floating.h"
#include "platform/runtime/form.h"
#include "platform/win32/screen.h"
#include "support/input.h"
#include "support/twips.h"
#include "support/windows.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using testing_support::StandInTaskbar;

const RECT kTray{0, 700, 1000, 748};
// Measured inside the bar, not on the screen: the area fills the bar's right fifth, 800 to 1000,
// over its full height of 48.
const RECT kArea{800, 0, 1000, 48};
constexpr POINT kInset{10, 5};  // from the bar's top-right corner

// In pixels. On the bar's first place the form's right edge comes to 1000 - 10 = 990 and its top
// to 700 + 5 = 705, so it covers 890 to 990 across and 705 to 745 down.
constexpr SIZE kSize{100, 40};

class FloatingForm : public platform::Form {
public:
    FloatingForm()
        : Form(design()) {}

private:
    // Sizes are turned from pixels into twips because a form's design is in twips while the checks
    // compare pixels. The position given here is replaced as soon as the form floats.
    static platform::FormDesign design() {
        auto d = testing_support::borderlessHost(platform::pixelsToTwips(100, testing_support::runDpi()),
                                                 platform::pixelsToTwips(100, testing_support::runDpi()),
                                                 platform::pixelsToTwips(kSize.cx, testing_support::runDpi()),
                                                 platform::pixelsToTwips(kSize.cy, testing_support::runDpi()));
        d.takesActivation = false;
        return d;
    }
};
platform::FormInstance<FloatingForm> floater;

// A plain form of this program, to be the active window.
class OtherForm : public platform::Form {
public:
    OtherForm() : Form(testing_support::borderlessHost(3000, 3000, 3000, 3000)) {}
};
platform::FormInstance<OtherForm> other;

// Whether `upper` lies above `lower` in the z-order.
using testing_support::above;

using testing_support::screenRect;

class Floating : public testing::Test {
protected:
    // The order is needed: the bar must exist to supply the anchor window, and the form is shown
    // before it is made to float.
    void SetUp() override {
        bar = std::make_unique<StandInTaskbar>(kTray, kArea);
        floater().show();
        // The anchor decides how long the form floats, while the rectangle passed to the function
        // is expected to be that of the whole bar. The function returns only the top left corner,
        // so the form keeps its size.
        floater().floatOver(bar->notify, [](const RECT& a, SIZE size) {
            return POINT{a.right - kInset.x - size.cx, a.top + kInset.y};
        });
    }
    // Both forms are shared by the tests of this file, so they are unloaded here for the next test
    // to start afresh. The bar goes later, with the fixture.
    void TearDown() override {
        floater.unload();
        other.unload();
        platform::runIdleWork();
    }
    HWND face() { return floater().hwnd(); }
    void expectPlacedOverTheBar() {
        const RECT a = screenRect(bar->tray);
        const RECT r = screenRect(face());
        EXPECT_EQ(r.right, a.right - kInset.x) << "its right edge from the bar's right edge";
        EXPECT_EQ(r.top, a.top + kInset.y) << "its top from the bar's top";
        EXPECT_EQ(r.right - r.left, kSize.cx) << "its size stays";
        EXPECT_EQ(r.bottom - r.top, kSize.cy);
    }
    std::unique_ptr<StandInTaskbar> bar;
};

TEST_F(Floating, FloatsTopmostAboveTheTaskbarTakingNoActivationAtItsPlacement) {
    EXPECT_TRUE(floater().floating());
    EXPECT_TRUE(floater().topLevel());
    // The extended styles are read from the live window, after floatOver has done its work.
    const LONG ex = GetWindowLongW(face(), GWL_EXSTYLE);
    EXPECT_TRUE(ex & WS_EX_TOPMOST);
    EXPECT_TRUE(ex & WS_EX_NOACTIVATE);
    EXPECT_TRUE(ex & WS_EX_TOOLWINDOW) << "no taskbar button, not in Alt+Tab";
    EXPECT_FALSE(ex & WS_EX_APPWINDOW);
    EXPECT_TRUE(above(face(), bar->tray));
    expectPlacedOverTheBar();
}

// One way of moving the bar or its notification area, with the name the test run shows for it.
struct Move {
    const char* name;
    bool wholeBar;  // else the notification area inside it
    RECT place;
};

class FloatingFollows : public Floating, public testing::WithParamInterface<Move> {};

// Placed from the bar: the notification area says nothing of where the clock is.
TEST_P(FloatingFollows, PlacedFromTheBarWhereverItAndItsAreaMove) {
    const Move& m = GetParam();
    // The place is in screen coordinates for the bar and relative to the bar for the area, as
    // SetWindowPos takes them for a top-level and a child window.
    SetWindowPos(m.wholeBar ? bar->tray : bar->notify, nullptr, m.place.left, m.place.top,
                 m.place.right - m.place.left, m.place.bottom - m.place.top, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_TRUE(floater().followAnchor());
    expectPlacedOverTheBar();
}

// Narrowing the area tells the two possible references apart: measured from its new right edge the
// form would end at 940, but 990 is expected. With the bar at the left edge and 62 wide, the form
// runs from -48 to 52; it keeps its size and its distance even though part of it leaves the
// screen.
INSTANTIATE_TEST_SUITE_P(Moves, FloatingFollows,
                         testing::Values(Move{"AreaWidened", false, RECT{700, 0, 1000, 48}},
                                         Move{"AreaNarrowedFromTheRight", false, RECT{800, 0, 950, 48}},
                                         Move{"AreaTaller", false, RECT{800, 0, 1000, 60}},
                                         Move{"BarToTheTop", true, RECT{0, 0, 1000, 48}},
                                         Move{"BarToTheLeftEdge", true, RECT{0, 0, 62, 1000}}),
                         [](const testing::TestParamInfo<Move>& i) { return std::string(i.param.name); });

TEST_F(Floating, FollowingIsFalseOnceTheAnchorIsGone) {
    EXPECT_TRUE(floater().followAnchor());
    bar.reset();
    // A false result reports the loss and does nothing to the form, which is left for the caller
    // to deal with.
    EXPECT_FALSE(floater().followAnchor());
    EXPECT_TRUE(IsWindow(face())) << "the form itself stays";
}

TEST_F(Floating, FollowingIsFalseOnceTheAnchorIsGoneFromItsLiveWindow) {
    // Only the child window goes, so the bar's survival must not be enough to count as an anchor.
    DestroyWindow(bar->notify);
    EXPECT_FALSE(floater().followAnchor()) << "the notification area went, the bar stays";
}

// False is kept for a lost anchor. A form that never had one answers true, so a caller can ask
// without checking first whether the form floats.
TEST_F(Floating, AFormThatDoesNotFloatHasLostNothing) {
    EXPECT_FALSE(other().floating());
    EXPECT_TRUE(other().followAnchor());
}

TEST_F(Floating, AClickLeavesTheActiveWindowAsItIs) {
    other().show();
    SetForegroundWindow(other().hwnd());
    // Bringing a window to the front can take effect late, so the test goes on only once it is
    // confirmed.
    ASSERT_TRUE(testing_support::pumpUntil([&] { return GetForegroundWindow() == other().hwnd(); }, testing_support::kWaitBoundMs));
    const RECT r = screenRect(face());
    ASSERT_TRUE(testing_support::clickHere({(r.left + r.right) / 2, (r.top + r.bottom) / 2}, face()));
    EXPECT_EQ(GetForegroundWindow(), other().hwnd());
}

// Brings the bar in front in three different ways. After each, the test first makes sure that the
// bar really covers the form, since followAnchor would otherwise have nothing to repair.
TEST_F(Floating, BackAboveTheTaskbarWhenItComesToTheFront) {
    // The form never takes activation: another window is the active one before the taskbar.
    other().show();
    SetForegroundWindow(other().hwnd());
    ASSERT_TRUE(testing_support::pumpUntil([&] { return GetForegroundWindow() == other().hwnd(); }, testing_support::kWaitBoundMs));
    EXPECT_TRUE(floater().followAnchor());
    SetForegroundWindow(bar->tray);
    ASSERT_TRUE(testing_support::pumpUntil([&] { return above(bar->tray, face()); }, testing_support::kWaitBoundMs))
        << "activated, the taskbar comes in front of the form";
    EXPECT_TRUE(floater().followAnchor());
    EXPECT_TRUE(above(face(), bar->tray));

    // Clicked, it comes to the front again while it stays the foreground window.
    const RECT r = screenRect(bar->tray);
    ASSERT_TRUE(testing_support::clickHere({(r.left + r.right) / 2, (r.top + r.bottom) / 2}, bar->tray));
    ASSERT_TRUE(testing_support::pumpUntil([&] { return above(bar->tray, face()); }, testing_support::kWaitBoundMs))
        << "clicked, the taskbar comes in front of the form";
    // The foreground window is the same as before the click, so watching for a change of
    // foreground would not reveal that the bar had come up again.
    EXPECT_EQ(GetForegroundWindow(), bar->tray);
    EXPECT_TRUE(floater().followAnchor());
    EXPECT_TRUE(above(face(), bar->tray));

    // Given its topmost style back while another window stays the foreground one.
    SetForegroundWindow(other().hwnd());
    ASSERT_TRUE(testing_support::pumpUntil([&] { return GetForegroundWindow() == other().hwnd(); }, testing_support::kWaitBoundMs));
    EXPECT_TRUE(floater().followAnchor());
    // Asking for HWND_TOPMOST puts a window at the head of the topmost ones, even if it was
    // already among them. The call works at once and activates nothing, so the z-order can be
    // checked without pumping.
    SetWindowPos(bar->tray, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ASSERT_TRUE(above(bar->tray, face()));
    ASSERT_EQ(GetForegroundWindow(), other().hwnd());
    EXPECT_TRUE(floater().followAnchor());
    EXPECT_TRUE(above(face(), bar->tray)) << "back above without the taskbar becoming active";
}

// With nothing else active, Wine's explorer makes its desktop window the foreground one: it covers
// the monitor, and it is no full-screen program.
TEST_F(Floating, TheDesktopInFrontLeavesItAboveTheTaskbar) {
    // The desktop window is as large as the screen, so its size alone must not make followAnchor
    // give up the form's topmost place.
    SetForegroundWindow(GetDesktopWindow());
    ASSERT_TRUE(testing_support::pumpUntil([&] { return GetForegroundWindow() == GetDesktopWindow(); },
                                           testing_support::kWaitBoundMs));
    EXPECT_TRUE(floater().followAnchor());
    // Puts the bar above the form while the desktop stays in front, so the next call has an order
    // to restore.
    SetWindowPos(bar->tray, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ASSERT_TRUE(above(bar->tray, face()));
    EXPECT_TRUE(floater().followAnchor());
    EXPECT_TRUE(above(face(), bar->tray)) << "back above the taskbar";
    EXPECT_TRUE(GetWindowLongW(face(), GWL_EXSTYLE) & WS_EX_TOPMOST);
}

TEST_F(Floating, AFullScreenWindowOfThisProgramLeavesItAbove) {
    // The structure's size must be set before the call. The rcMonitor used below is the whole
    // monitor, including what a taskbar would take from the work area.
    MONITORINFO m{sizeof(m)};
    GetMonitorInfoW(MonitorFromWindow(face(), MONITOR_DEFAULTTONEAREST), &m);
    other().show();
    // Covers the monitor exactly with a window of this same process, then makes it the foreground
    // one. The form must stay above it and keep its topmost style.
    SetWindowPos(other().hwnd(), nullptr, m.rcMonitor.left, m.rcMonitor.top, m.rcMonitor.right - m.rcMonitor.left,
                 m.rcMonitor.bottom - m.rcMonitor.top, SWP_NOZORDER);
    SetForegroundWindow(other().hwnd());
    ASSERT_TRUE(testing_support::pumpUntil([&] { return GetForegroundWindow() == other().hwnd(); }, testing_support::kWaitBoundMs));
    EXPECT_TRUE(floater().followAnchor());
    EXPECT_TRUE(above(face(), other().hwnd())) << "its own editor, say, is no full-screen program";
    EXPECT_TRUE(GetWindowLongW(face(), GWL_EXSTYLE) & WS_EX_TOPMOST);
}

}  // namespace
