#include "core/taskbar.h"

#include "core/clock_corner.h"
#include "face_fixture.h"
#include "platform/win32/dpi.h"
#include "support/face_places.h"
#include "support/windows.h"
#include "support/twips.h"

#include <vector>

namespace {

using testing_support::FaceTest;
using testing_support::placeInParent;
using testing_support::StandInTaskbar;

struct ModeCase {
    core::AttachMode mode;
    // Only a label, turned into a handle inside the test: the windows do not exist yet when the
    // parameters are built.
    const char* host;  // "tray", "notify", "clock" or nullptr for none
};

class Attach : public FaceTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(Attach, ModeChoosesTheHostAndLeftTopBecomeOffsetsInIt) {
    StandInTaskbar bar(RECT{400, 700, 1000, 740}, RECT{300, 2, 590, 38}, RECT{180, 2, 285, 34});
    ASSERT_EQ(FindWindowW(L"Shell_TrayWnd", nullptr), bar.tray) << "the stand-in must be the taskbar found";
    loadFace();
    auto& face = core::frmMain();
    face.show();
    core::AttachToTaskbar(face, GetParam().mode);

    const char* host = GetParam().host;
    // A face without a host is top-level, and GA_PARENT reports the desktop window for it rather
    // than null.
    const HWND expected = !host ? GetDesktopWindow()
                          : std::string(host) == "tray"   ? bar.tray
                          : std::string(host) == "notify" ? bar.notify
                                                          : bar.clock;
    EXPECT_EQ(GetAncestor(face.hwnd(), GA_PARENT), expected) << "mode " << GetParam().mode;
    // The same 20, 40 is expected in each host although the screen places differ: the tray starts
    // at 400, 700, the area at 700, 702 and the clock at 880, 704. Without a host the offsets
    // count from the screen's corner.
    const RECT r = placeInParent(face.hwnd());
    EXPECT_EQ(r.left, 20) << "Left, 20 pixels in twips";
    EXPECT_EQ(r.top, 40) << "Top, 40 pixels in twips";
    EXPECT_EQ(r.right - r.left, 100) << "the size stays";
    EXPECT_EQ(r.bottom - r.top, 30);
    // Must come before bar goes out of scope, or the face's window would be destroyed along with
    // its parent while the form still holds it.
    SetParent(face.hwnd(), nullptr);
}

// Modes 0, 1 and 2 go from the innermost window outwards; 3 and -1 stand on either side of that
// range and must leave the face top-level.
INSTANTIATE_TEST_SUITE_P(Modes, Attach,
                         testing::Values(ModeCase{0, "clock"}, ModeCase{1, "notify"}, ModeCase{2, "tray"},
                                         ModeCase{3, nullptr}, ModeCase{-1, nullptr}));

// A notification area without a clock is Windows 11's taskbar (below); without either there is
// nothing to put the face in or over.
TEST_F(FaceTest, TaskbarWithoutAClockOrANotificationAreaLeavesTheFaceTopLevel) {
    StandInTaskbar bar(RECT{400, 700, 1000, 740}, RECT{300, 2, 590, 38}, RECT{180, 2, 285, 34});
    DestroyWindow(bar.notify);
    auto& face = attachedFace();
    EXPECT_EQ(GetAncestor(face.hwnd(), GA_PARENT), GetDesktopWindow());
    RECT r{};
    GetWindowRect(face.hwnd(), &r);
    EXPECT_EQ(r.left, 20) << "at Left, Top of the screen";
    EXPECT_EQ(r.top, 40);
    EXPECT_FALSE(core::frmMain().floating());
    EXPECT_FALSE(GetWindowLongW(face.hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
}

// Windows 11: "Shell_TrayWnd" > "TrayNotifyWnd" and no clock window. Left and Top in twips.
struct CornerCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must differ from case to case.
    const char* name;
    int left;
    int top;
};

using testing_support::screenRect;

// The strip is 12 pixels at 96 dpi and grows with the resolution: 15 at 120, 24 at 192. MulDiv
// rounds to the nearest pixel.
int showDesktopStrip() { return MulDiv(12, testing_support::runDpi().dotsPerInch, 96); }

class Windows11Taskbar : public FaceTest, public testing::WithParamInterface<CornerCase> {
protected:
    skin::SkinRecord look() const {
        auto l = testing_support::faceLook();
        l.Left = static_cast<int16_t>(GetParam().left);
        l.Top = static_cast<int16_t>(GetParam().top);
        return l;
    }
};

TEST_P(Windows11Taskbar, FaceFloatsOverTheClocksCornerOfTheBar) {
    StandInTaskbar bar(RECT{0, 700, 1000, 748}, RECT{760, 0, 1000, 48});
    ASSERT_EQ(FindWindowW(L"Shell_TrayWnd", nullptr), bar.tray);
    auto& face = attachedFace(look());

    EXPECT_EQ(GetAncestor(face.hwnd(), GA_PARENT), GetDesktopWindow()) << "a window of its own";
    EXPECT_TRUE(face.floating());
    const LONG ex = GetWindowLongW(face.hwnd(), GWL_EXSTYLE);
    EXPECT_TRUE(ex & WS_EX_TOPMOST);
    EXPECT_TRUE(ex & WS_EX_NOACTIVATE);
    EXPECT_TRUE(ex & WS_EX_TOOLWINDOW);
    EXPECT_TRUE(testing_support::floatsOverTheCorner(face.hwnd(), bar.tray, look()));

    const RECT r = screenRect(face.hwnd());
    core::AttachToTaskbar(face, 0);
    const RECT again = screenRect(face.hwnd());
    EXPECT_TRUE(EqualRect(&r, &again)) << "attached again, it stays where it floats";
}

// Windows 11 since 2023: a window taller than the bar that shows, its Start button as high as
// that bar, and a notification area with an empty rectangle.
TEST_P(Windows11Taskbar, FacePlacedFromTheVisibleBarNotFromTheNotificationArea) {
    const auto& layout = *testing_support::taskbarLayout("windows11-22h2");
    StandInTaskbar bar(layout);
    ASSERT_NE(bar.notify, nullptr);
    const RECT area = screenRect(bar.notify);
    ASSERT_TRUE(IsRectEmpty(&area)) << "the stand-in's notification area must have an empty rectangle";
    auto& face = attachedFace(look());
    ASSERT_TRUE(face.floating());
    const RECT tray = screenRect(bar.tray);
    const RECT start = screenRect(FindWindowExW(bar.tray, nullptr, L"Start", nullptr));
    ASSERT_GT(tray.bottom - tray.top, start.bottom - start.top) << "the window must be taller than its bar";
    EXPECT_TRUE(testing_support::floatsOverTheCorner(face.hwnd(), bar.tray, look(), layout));
    if (GetParam().left >= 0) {
        EXPECT_LE(screenRect(face.hwnd()).right, tray.right - showDesktopStrip()) << "Show desktop stays free";
    }
}

// Right-to-left Windows mirrors the bar: the clock and the show-desktop strip at its left end.
TEST_P(Windows11Taskbar, OnAMirroredBarTheFaceFloatsRightOfTheStripAtItsLeftEnd) {
    const auto& layout = *testing_support::taskbarLayout("windows11-rtl");
    StandInTaskbar bar(layout);
    ASSERT_NE(bar.notify, nullptr);
    ASSERT_TRUE(GetWindowLongW(bar.tray, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) << "the stand-in must be mirrored";
    auto& face = attachedFace(look());
    ASSERT_TRUE(face.floating());
    EXPECT_TRUE(testing_support::floatsOverTheCorner(face.hwnd(), bar.tray, look(), layout));
}

INSTANTIATE_TEST_SUITE_P(Corner, Windows11Taskbar,
                         testing::Values(CornerCase{"AtTheCorner", 0, 0}, CornerCase{"Inside", 150, 75},
                                         CornerCase{"PartPixels", 100, 50}, CornerCase{"BeyondTheRightEdge", -150, 0}),
                         [](const testing::TestParamInfo<CornerCase>& i) { return std::string(i.param.name); });

// On right-to-left Windows 10 the clock window is a child of a mirrored taskbar, mirrored itself: a
// place inside it counts from its right edge, so Left puts the face's right edge Left from the
// clock's right edge.
TEST_F(FaceTest, InAMirroredClassicClockLeftCountsFromTheClocksRightEdge) {
    StandInTaskbar bar(*testing_support::taskbarLayout("windows10-rtl"));
    ASSERT_NE(bar.clock, nullptr);
    ASSERT_TRUE(GetWindowLongW(bar.clock, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) << "the clock must be mirrored";
    auto& face = attachedFace();
    ASSERT_EQ(GetAncestor(face.hwnd(), GA_PARENT), bar.clock);
    const RECT clock = screenRect(bar.clock);
    const RECT r = screenRect(face.hwnd());
    EXPECT_LT(clock.right, GetSystemMetrics(SM_CXSCREEN) / 2) << "the clock at the bar's left end";
    EXPECT_EQ(clock.right - r.right, 20) << "Left, 20 pixels in twips, from the clock's right edge";
    EXPECT_EQ(r.top - clock.top, 40) << "Top, 40 pixels in twips, from its top";
    EXPECT_EQ(r.right - r.left, 100) << "the size stays";
    EXPECT_EQ(face.left(), testing_support::faceLook().Left) << "Left reads back as set";
    EXPECT_FALSE(GetWindowLongW(face.hwnd(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL) << "its own drawing is not mirrored";
    SetParent(face.hwnd(), nullptr);
}

// Other programs make windows of the taskbar's class too; one made later lies above the taskbar.
TEST_F(FaceTest, ADecoyAboveTheTaskbarLeavesModeZeroInTheTaskbarsClockAndModesOneAndTwoAsTheyWere) {
    StandInTaskbar real(RECT{400, 700, 1000, 740}, RECT{300, 2, 590, 38}, RECT{180, 2, 285, 34});
    StandInTaskbar decoy(*testing_support::taskbarLayout("decoy"));
    ASSERT_EQ(FindWindowW(L"Shell_TrayWnd", nullptr), decoy.tray) << "the decoy must be found first";
    auto& face = attachedFace();
    EXPECT_EQ(GetAncestor(face.hwnd(), GA_PARENT), real.clock) << "mode 0 finds the taskbar with the clock";
    const RECT r = placeInParent(face.hwnd());
    EXPECT_EQ(r.left, 20);
    EXPECT_EQ(r.top, 40);
    core::AttachToTaskbar(face, 2);
    EXPECT_EQ(GetAncestor(face.hwnd(), GA_PARENT), decoy.tray) << "mode 2 takes the first, as always";
    core::AttachToTaskbar(face, 1);
    EXPECT_EQ(GetAncestor(face.hwnd(), GA_PARENT), GetDesktopWindow()) << "the first has no notification area";
}

TEST(ClockCorner, TheCornerIsTheVisibleBarsTopBesideTheShowDesktopStrip) {
    struct Case {
        RECT tray;
        RECT start;
        int dpi;
        bool mirrored;
        POINT corner;
        const char* why;
    };
    const std::vector<Case> cases{
        {{0, 976, 1280, 1024}, {}, 96, false, {1268, 976}, "no Start button: the whole window"},
        {{0, 976, 1280, 1024}, {600, 976, 648, 1024}, 96, false, {1268, 976}, "as high as its Start button"},
        {{0, 952, 1280, 1024}, {600, 976, 648, 1024}, 96, false, {1268, 976}, "a taller window: its bottom part"},
        {{0, 880, 1280, 1024}, {600, 928, 696, 1024}, 192, false, {1256, 928}, "at 200 %"},
        {{0, 964, 1280, 1024}, {600, 964, 660, 1024}, 120, false, {1265, 964}, "at 125 %"},
        {{0, 952, 1280, 1024}, {600, 976, 600, 1024}, 144, false, {1262, 952}, "an empty Start rectangle"},
        {{0, 976, 1280, 1024}, {600, 900, 648, 1024}, 96, false, {1268, 976}, "a Start higher than the window"},
        {{1280, 0, 2304, 48}, {1300, 0, 1348, 48}, 96, false, {2292, 0}, "on another monitor, at the top"},
        // Right-to-left Windows: the strip at the bar's left end, the corner right of it.
        {{0, 976, 1280, 1024}, {}, 96, true, {12, 976}, "mirrored, no Start button"},
        {{0, 952, 1280, 1024}, {1232, 976, 1280, 1024}, 96, true, {12, 976}, "mirrored, a taller window"},
        {{0, 880, 1280, 1024}, {1184, 928, 1280, 1024}, 192, true, {24, 928}, "mirrored at 200 %"},
        {{0, 964, 1280, 1024}, {1220, 964, 1280, 1024}, 120, true, {15, 964}, "mirrored at 125 %"},
        {{1280, 0, 2304, 48}, {2256, 0, 2304, 48}, 144, true, {1298, 0}, "mirrored on another monitor, at 150 %"},
    };
    for (const Case& c : cases) {
        const POINT p = core::clockCorner(c.tray, c.start, platform::Dpi{c.dpi}, c.mirrored);
        EXPECT_EQ(p.x, c.corner.x) << c.why;
        EXPECT_EQ(p.y, c.corner.y) << c.why;
    }
}

TEST(ClockCorner, TheFaceLiesLeftOfTheCornerOrOnAMirroredBarRightOfIt) {
    struct Case {
        POINT corner;
        POINT offset;  // Left, Top in pixels
        bool mirrored;
        POINT origin;
        const char* why;
    };
    const SIZE face{120, 40};
    const std::vector<Case> cases{
        {{1268, 976}, {0, 0}, false, {1148, 976}, "its right edge at the corner"},
        {{1268, 976}, {10, 4}, false, {1138, 980}, "its right edge Left left of it"},
        {{1268, 976}, {-10, 0}, false, {1158, 976}, "a negative Left: over the strip"},
        {{12, 976}, {0, 0}, true, {12, 976}, "mirrored: its left edge at the corner"},
        {{12, 976}, {10, 4}, true, {22, 980}, "mirrored: its left edge Left right of it"},
        {{12, 976}, {-10, 0}, true, {2, 976}, "mirrored, a negative Left: over the strip"},
    };
    for (const Case& c : cases) {
        const POINT p = core::faceAtClockCorner(c.corner, c.offset, face, c.mirrored);
        EXPECT_EQ(p.x, c.origin.x) << c.why;
        EXPECT_EQ(p.y, c.origin.y) << c.why;
    }
}

}  // namespace
