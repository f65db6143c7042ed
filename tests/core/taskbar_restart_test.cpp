#include "core/taskbar_restart.h"

#include "core/taskbar.h"
#include "face_fixture.h"
#include "platform/win32/handles.h"
#include "platform/win32/screen.h"
#include "support/face_places.h"
#include "support/twips.h"
#include "support/windows.h"

namespace {

using testing_support::FaceTest;
using testing_support::placeInParent;
using testing_support::StandInTaskbar;

constexpr unsigned kBackTimeout = testing_support::kWaitBoundMs;

// The tray is placed on the screen, the notification area within the tray and the clock within the
// area. The clock thus starts at 400 + 300 + 180 = 880 across and 700 + 2 + 2 = 704 down.
const RECT kTray{400, 700, 1000, 740};
const RECT kNotify{300, 2, 590, 38};
const RECT kClock{180, 2, 285, 34};

// Posted, not sent, so nothing has happened yet when this returns: the caller must pump messages
// afterwards. A broadcast goes to top-level windows and not to child windows, and the registered
// number is the same for every program that registers this text.
void announceTaskbar() { PostMessageW(HWND_BROADCAST, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0); }

// GA_PARENT answers with the desktop window for a top-level window, where GetParent would give its
// owner or null.
HWND parentOf(HWND w) { return GetAncestor(w, GA_PARENT); }

class TaskbarRestart : public FaceTest {
protected:
    // The face as StartClock leaves it: shown, in the taskbar's clock, followed.
    core::FrmMain& startedFace() {
        auto& face = attachedFace();
        core::followTaskbar();
        return face;
    }
    void expectAt(const RECT& r) {
        const auto l = testing_support::faceLook();
        EXPECT_EQ(r.left, platform::twipsToPixels(l.Left, testing_support::runDpi()));
        EXPECT_EQ(r.top, platform::twipsToPixels(l.Top, testing_support::runDpi()));
        EXPECT_EQ(r.right - r.left, platform::twipsToPixels(l.Width, testing_support::runDpi()));
        EXPECT_EQ(r.bottom - r.top, platform::twipsToPixels(l.Height, testing_support::runDpi()));
    }
};

TEST_F(TaskbarRestart, FaceLostWithItsTaskbarIsBuiltAgainTopLevelAndTicking) {
    // Held by pointer so that the bar can be destroyed in the middle of the test.
    auto bar = std::make_unique<StandInTaskbar>(kTray, kNotify, kClock);
    HWND old = startedFace().hwnd();
    ASSERT_EQ(parentOf(old), bar->clock);
    // One tick comes before the handles are counted. The rebuilt face will have ticked by the
    // second count, so windows that a tick makes must be in the first one too.
    core::frmMain().tmrTime_Timer();
    const auto windows = platform::liveHandles(platform::HandleKind::Window);
    const auto dataBefore = testing_support::readFileBytes(data.file(L"Data.dat"));

    // Destroying the clock destroys its child windows at once, so the old handle is already dead
    // before any message is pumped.
    bar.reset();
    ASSERT_FALSE(IsWindow(old)) << "the face goes with its taskbar";
    ASSERT_TRUE(testing_support::pumpUntil([] { return IsWindow(core::frmMain().hwnd()); }, kBackTimeout))
        << "no face came back";
    auto& face = core::frmMain();
    EXPECT_TRUE(face.topLevel());
    EXPECT_TRUE(face.visible());
    RECT r{};
    GetWindowRect(face.hwnd(), &r);
    expectAt(r);
    EXPECT_TRUE(testing_support::pumpUntil([&] { return !face.Picture1->toolTipText().empty(); }, kBackTimeout))
        << "the timer runs and sets the tooltip";
    EXPECT_EQ(face.Picture1->backColor(), testing_support::faceLook().BackColor) << "with the look of Data.dat";
    // Work put off until idle time is done first, or windows still waiting for it would be counted
    // as left behind.
    platform::runIdleWork();
    EXPECT_EQ(platform::liveHandles(platform::HandleKind::Window), windows) << "the lost face left nothing behind";
    EXPECT_EQ(testing_support::readFileBytes(data.file(L"Data.dat")), dataBefore);
}

TEST_F(TaskbarRestart, AnnouncedTaskbarTakesATopLevelFaceInAtLeftTop) {
    auto& face = startedFace();
    ASSERT_TRUE(face.topLevel()) << "no taskbar yet";
    // Made only after the face is up and followed, so the attachment in startedFace() cannot be
    // what puts the face in this clock.
    StandInTaskbar bar(kTray, kNotify, kClock);
    announceTaskbar();
    ASSERT_TRUE(testing_support::pumpUntil([&] { return parentOf(face.hwnd()) == bar.clock; }, kBackTimeout))
        << "the face must go into the announced taskbar's clock";
    expectAt(placeInParent(face.hwnd()));
    EXPECT_TRUE(face.visible());
}

TEST_F(TaskbarRestart, AnnouncementWhileInALiveClockChangesNothing) {
    StandInTaskbar bar(kTray, kNotify, kClock);
    auto& face = startedFace();
    HWND window = face.hwnd();
    ASSERT_EQ(parentOf(window), bar.clock);
    StandInTaskbar newer(RECT{100, 600, 700, 640}, kNotify, kClock);
    ASSERT_EQ(FindWindowW(L"Shell_TrayWnd", nullptr), newer.tray) << "a lookup would find the newer one";
    announceTaskbar();
    // The watch looks and takes the announcement in the one message.
    ASSERT_TRUE(testing_support::drained());
    EXPECT_EQ(core::frmMain().hwnd(), window) << "the same face";
    EXPECT_EQ(parentOf(window), bar.clock) << "in the same clock";
    expectAt(placeInParent(window));
    SetParent(window, nullptr);
}

// The watch follows whatever face is loaded, not the face it was last told of: a face built
// afresh by other code is kept through its taskbar's loss too.
TEST_F(TaskbarRestart, AFaceBuiltAfterTheWatchStartedIsKeptToo) {
    auto bar = std::make_unique<StandInTaskbar>(kTray, kNotify, kClock);
    startedFace();
    // The watch started in startedFace() goes on, and followTaskbar() is not called again for the
    // second face.
    core::frmMain.unload();
    platform::runIdleWork();
    loadFace();
    core::frmMain().show();
    core::AttachToTaskbar(core::frmMain(), 0);
    HWND second = core::frmMain().hwnd();
    ASSERT_EQ(parentOf(second), bar->clock);

    bar.reset();
    ASSERT_FALSE(IsWindow(second));
    ASSERT_TRUE(testing_support::pumpUntil([] { return IsWindow(core::frmMain().hwnd()); }, kBackTimeout))
        << "the face built later was not watched";
    EXPECT_TRUE(core::frmMain().topLevel());
    EXPECT_TRUE(core::frmMain().visible());
}

// A shell may rebuild its tray without a new taskbar, and announce nothing.
TEST_F(TaskbarRestart, AClockWindowMadeAnewTakesTheFaceBackWithinAPoll) {
    StandInTaskbar bar(kTray, kNotify, kClock);
    HWND old = startedFace().hwnd();
    ASSERT_EQ(parentOf(old), bar.clock);
    bar.remake();
    ASSERT_FALSE(IsWindow(old)) << "the face goes with its clock";
    // The bar is captured by reference, so its present clock is compared on each turn and not the
    // handle from before the remake.
    EXPECT_TRUE(testing_support::pumpUntil([&] {
        return core::frmMain.loaded() && parentOf(core::frmMain().hwnd()) == bar.clock;
    }, kBackTimeout)) << "the face must be back inside the new clock";
    expectAt(placeInParent(core::frmMain().hwnd()));
    EXPECT_TRUE(core::frmMain().visible());
}

// Windows 11's taskbar: the face floats over the clock's corner of the bar.
const RECT kWindows11Tray{0, 700, 1000, 748};
const RECT kWindows11Area{760, 0, 1000, 48};

class Windows11Restart : public TaskbarRestart {
protected:
    bool floatsOver(HWND tray) {
        return core::frmMain.loaded() && core::frmMain().floating() &&
               testing_support::floatsOverTheCorner(core::frmMain().hwnd(), tray, testing_support::faceLook());
    }
};

TEST_F(Windows11Restart, TheWatchPlacesTheFaceAnewWhenTheBarMovesAndNotWhenTheAreaDoes) {
    StandInTaskbar bar(kWindows11Tray, kWindows11Area);
    startedFace();
    ASSERT_TRUE(floatsOver(bar.tray));
    const HWND face = core::frmMain().hwnd();
    RECT before{};
    GetWindowRect(face, &before);
    SetWindowPos(bar.notify, nullptr, 700, 0, 290, 48, SWP_NOZORDER | SWP_NOACTIVATE);
    // A look is taken with the announcement.
    announceTaskbar();
    ASSERT_TRUE(testing_support::drained());
    RECT after{};
    GetWindowRect(face, &after);
    EXPECT_TRUE(EqualRect(&before, &after)) << "the area says nothing of where the clock is";
    SetWindowPos(bar.tray, nullptr, 0, 0, 1000, 48, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_TRUE(testing_support::pumpUntil([&] { return floatsOver(bar.tray); }, kBackTimeout))
        << "the bar moved to the top";
    SetWindowPos(bar.tray, nullptr, 0, 600, 900, 72, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_TRUE(testing_support::pumpUntil([&] { return floatsOver(bar.tray); }, kBackTimeout))
        << "a taller, shorter bar";
}

TEST_F(Windows11Restart, ANotificationAreaMadeAnewTakesTheFaceBackWithinAPoll) {
    StandInTaskbar bar(kWindows11Tray, kWindows11Area);
    HWND old = startedFace().hwnd();
    ASSERT_TRUE(floatsOver(bar.tray));
    bar.remake();
    // Both halves are needed: the old face could still pass floatsOver() before the watch has
    // noticed the loss.
    EXPECT_TRUE(testing_support::pumpUntil([&] { return core::frmMain().hwnd() != old && floatsOver(bar.tray); },
                                           kBackTimeout))
        << "the face falls back and floats over the corner again";
}

TEST_F(Windows11Restart, LostAreaLeavesTheFaceTopLevelUntilANewTaskbarTakesItOver) {
    auto bar = std::make_unique<StandInTaskbar>(kWindows11Tray, kWindows11Area);
    HWND old = startedFace().hwnd();
    ASSERT_TRUE(floatsOver(bar->tray));

    bar.reset();
    // The floating face is no child of the bar and does not die with it, so the sign of the
    // fallback is a new window handle.
    ASSERT_TRUE(testing_support::pumpUntil([&] { return core::frmMain().hwnd() != old; }, kBackTimeout))
        << "the face must fall back";
    auto& face = core::frmMain();
    EXPECT_FALSE(face.floating());
    EXPECT_TRUE(face.topLevel());
    EXPECT_TRUE(face.visible());
    EXPECT_FALSE(GetWindowLongW(face.hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST) << "an ordinary window again";
    RECT r{};
    GetWindowRect(face.hwnd(), &r);
    expectAt(r);

    StandInTaskbar next(RECT{0, 0, 1000, 48}, kWindows11Area);
    announceTaskbar();
    EXPECT_TRUE(testing_support::pumpUntil([&] { return floatsOver(next.tray); }, kBackTimeout))
        << "the announced taskbar takes it over";
    EXPECT_EQ(core::frmMain().hwnd(), face.hwnd()) << "the same face";
}

TEST_F(Windows11Restart, AnnouncementWhileOverALiveAreaChangesNothing) {
    StandInTaskbar bar(kWindows11Tray, kWindows11Area);
    HWND window = startedFace().hwnd();
    ASSERT_TRUE(floatsOver(bar.tray));
    StandInTaskbar newer(RECT{0, 0, 1000, 48}, kWindows11Area);
    ASSERT_EQ(FindWindowW(L"Shell_TrayWnd", nullptr), newer.tray) << "a lookup would find the newer one";
    announceTaskbar();
    // The watch looks and takes the announcement in the one message.
    ASSERT_TRUE(testing_support::drained());
    EXPECT_EQ(core::frmMain().hwnd(), window) << "the same face";
    EXPECT_TRUE(floatsOver(bar.tray)) << "over the same bar";
}

// A shell building its tray makes its notification area before its clock window; one rebuilding it
// may be seen between destroying its clock window and making it again. The face floats over the
// area meanwhile (as over Windows 11's), and goes into the clock window once it is there.
struct LateClockCase {
    const char* name;
    bool inTheClockFirst;  // else the area has no clock window when the face is attached
};

class ClockMadeLater : public TaskbarRestart, public testing::WithParamInterface<LateClockCase> {};

TEST_P(ClockMadeLater, TheFloatingFaceGoesIntoTheClockWindowWithinAPoll) {
    StandInTaskbar bar(kTray, kNotify, kClock);
    if (!GetParam().inTheClockFirst) bar.dropClock();
    startedFace();
    if (GetParam().inTheClockFirst) {
        ASSERT_EQ(parentOf(core::frmMain().hwnd()), bar.clock);
        bar.dropClock();
    }
    ASSERT_TRUE(testing_support::pumpUntil([] { return core::frmMain.loaded() && core::frmMain().floating(); },
                                           kBackTimeout))
        << "with no clock window the face floats over the area";
    bar.makeClock();
    EXPECT_TRUE(testing_support::pumpUntil([&] {
        return core::frmMain.loaded() && parentOf(core::frmMain().hwnd()) == bar.clock;
    }, kBackTimeout)) << "the face must go into the clock window made after it";
    auto& face = core::frmMain();
    EXPECT_FALSE(face.floating());
    expectAt(placeInParent(face.hwnd()));
    EXPECT_TRUE(face.visible());
    EXPECT_FALSE(GetWindowLongW(face.hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST) << "no longer floating";
}

INSTANTIATE_TEST_SUITE_P(Tray, ClockMadeLater,
                         testing::Values(LateClockCase{"AfterTheArea", false},
                                         LateClockCase{"AgainAfterAPause", true}),
                         [](const testing::TestParamInfo<LateClockCase>& i) { return std::string(i.param.name); });

TEST_F(TaskbarRestart, FaceTheProgramUnloadsIsNotBuiltAgain) {
    startedFace();
    core::frmMain.unload();
    // The watch looks, and hears of a taskbar, in the one message.
    announceTaskbar();
    ASSERT_TRUE(testing_support::drained());
    EXPECT_FALSE(core::frmMain.loaded()) << "an unload is no loss";
}

}  // namespace
