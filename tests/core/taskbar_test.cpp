#include "core/taskbar.h"

#include "face_fixture.h"
#include "support/windows.h"
#include "support/twips.h"

namespace {

using testing_support::FaceTest;
using testing_support::StandInTaskbar;

struct ModeCase {
    core::AttachMode mode;
    const char* host;  // "tray", "notify", "clock" or nullptr for none
};

class Attach : public FaceTest, public testing::WithParamInterface<ModeCase> {};

RECT placeInParent(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    MapWindowPoints(HWND_DESKTOP, GetAncestor(hwnd, GA_PARENT), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

TEST_P(Attach, ModeChoosesTheHostAndLeftTopBecomeOffsetsInIt) {
    StandInTaskbar bar(RECT{400, 700, 1000, 740}, RECT{300, 2, 590, 38}, RECT{180, 2, 285, 34});
    ASSERT_EQ(FindWindowW(L"Shell_TrayWnd", nullptr), bar.tray) << "the stand-in must be the taskbar found";
    loadFace();
    auto& face = core::frmMain();
    face.show();
    core::AttachToTaskbar(face, GetParam().mode);

    const char* host = GetParam().host;
    const HWND expected = !host ? GetDesktopWindow()
                          : std::string(host) == "tray"   ? bar.tray
                          : std::string(host) == "notify" ? bar.notify
                                                          : bar.clock;
    EXPECT_EQ(GetAncestor(face.hwnd(), GA_PARENT), expected) << "mode " << GetParam().mode;
    const RECT r = placeInParent(face.hwnd());
    EXPECT_EQ(r.left, 20) << "Left, 20 pixels in twips";
    EXPECT_EQ(r.top, 40) << "Top, 40 pixels in twips";
    EXPECT_EQ(r.right - r.left, 100) << "the size stays";
    EXPECT_EQ(r.bottom - r.top, 30);
    SetParent(face.hwnd(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Modes, Attach,
                         testing::Values(ModeCase{0, "clock"}, ModeCase{1, "notify"}, ModeCase{2, "tray"},
                                         ModeCase{3, nullptr}, ModeCase{-1, nullptr}));

// A notification area without a clock is Windows 11's taskbar (below); without either there is
// nothing to put the face in or over.
TEST_F(FaceTest, TaskbarWithoutAClockOrANotificationAreaLeavesTheFaceTopLevel) {
    StandInTaskbar bar(RECT{400, 700, 1000, 740}, RECT{300, 2, 590, 38}, RECT{180, 2, 285, 34});
    DestroyWindow(bar.notify);
    loadFace();
    auto& face = core::frmMain();
    face.show();
    core::AttachToTaskbar(face, 0);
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
    const char* name;
    int left;
    int top;
};

class Windows11Taskbar : public FaceTest, public testing::WithParamInterface<CornerCase> {};

TEST_P(Windows11Taskbar, FaceFloatsOverTheRightEndOfTheNotificationArea) {
    StandInTaskbar bar(RECT{0, 700, 1000, 748}, RECT{760, 0, 1000, 48});
    ASSERT_EQ(FindWindowW(L"Shell_TrayWnd", nullptr), bar.tray);
    auto look = testing_support::faceLook();
    look.Left = static_cast<int16_t>(GetParam().left);
    look.Top = static_cast<int16_t>(GetParam().top);
    loadFace(look);
    auto& face = core::frmMain();
    face.show();
    core::AttachToTaskbar(face, 0);

    EXPECT_EQ(GetAncestor(face.hwnd(), GA_PARENT), GetDesktopWindow()) << "a window of its own";
    EXPECT_TRUE(face.floating());
    const LONG ex = GetWindowLongW(face.hwnd(), GWL_EXSTYLE);
    EXPECT_TRUE(ex & WS_EX_TOPMOST);
    EXPECT_TRUE(ex & WS_EX_NOACTIVATE);
    EXPECT_TRUE(ex & WS_EX_TOOLWINDOW);
    RECT area{}, r{};
    GetWindowRect(bar.notify, &area);
    GetWindowRect(face.hwnd(), &r);
    EXPECT_EQ(r.right, area.right - platform::twipsToPixels(look.Left, testing_support::runDpi()))
        << "Left from the area's right edge";
    EXPECT_EQ(r.top, area.top + platform::twipsToPixels(look.Top, testing_support::runDpi()))
        << "Top below the area's top";
    EXPECT_EQ(r.right - r.left, platform::twipsToPixels(look.Width, testing_support::runDpi())) << "the size stays";
    EXPECT_EQ(r.bottom - r.top, platform::twipsToPixels(look.Height, testing_support::runDpi()));

    core::AttachToTaskbar(face, 0);
    RECT again{};
    GetWindowRect(face.hwnd(), &again);
    EXPECT_TRUE(EqualRect(&r, &again)) << "attached again, it stays where it floats";
}

INSTANTIATE_TEST_SUITE_P(Corner, Windows11Taskbar,
                         testing::Values(CornerCase{"AtTheCorner", 0, 0}, CornerCase{"Inside", 150, 75},
                                         CornerCase{"PartPixels", 100, 50}, CornerCase{"BeyondTheRightEdge", -150, 0}),
                         [](const testing::TestParamInfo<CornerCase>& i) { return std::string(i.param.name); });

}  // namespace
