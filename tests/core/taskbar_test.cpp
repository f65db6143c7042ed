#include "core/taskbar.h"

#include "face_fixture.h"
#include "support/windows.h"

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

TEST_F(FaceTest, TaskbarWithoutAClockLeavesTheFaceTopLevel) {
    StandInTaskbar bar(RECT{400, 700, 1000, 740}, RECT{300, 2, 590, 38}, RECT{180, 2, 285, 34});
    DestroyWindow(bar.clock);
    loadFace();
    auto& face = core::frmMain();
    face.show();
    core::AttachToTaskbar(face, 0);
    EXPECT_EQ(GetAncestor(face.hwnd(), GA_PARENT), GetDesktopWindow());
    RECT r{};
    GetWindowRect(face.hwnd(), &r);
    EXPECT_EQ(r.left, 20) << "at Left, Top of the screen";
    EXPECT_EQ(r.top, 40);
}

}  // namespace
