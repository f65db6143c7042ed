// The face at the resolution of where it is: on the screen its monitor's, inside a taskbar's
// window that window's, floating over a taskbar that taskbar's. Laid out again when that changes,
// it has the same look and the same twips, in the pixels of the new resolution, and writes nothing.
#include "core/draw_time.h"
#include "core/taskbar.h"
#include "core/taskbar_restart.h"
#include "face_fixture.h"
#include "platform/win32/dpi.h"
#include "support/face_places.h"
#include "support/twips.h"
#include "support/windows.h"

#include <string>
#include <vector>

namespace {

using testing_support::FaceTest;
using testing_support::placeInParent;
using testing_support::StandInTaskbar;

// Nowhere whole pixels at all three resolutions.
skin::SkinRecord oddLook() {
    skin::SkinRecord r = testing_support::faceLook();
    r.Left = 100;
    r.Top = 50;
    r.Width = 1510;
    r.Height = 455;
    return r;
}

std::string text(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + "x" +
           std::to_string(r.bottom - r.top);
}

// Left, Top, Width and Height each on its own: a size is the place of its far end from 0.
RECT faceRect(platform::Dpi dpi) {
    const auto look = oddLook();
    const auto px = [dpi](int twips) { return platform::twipsToPixels(twips, dpi); };
    return RECT{px(look.Left), px(look.Top), px(look.Left) + px(look.Width), px(look.Top) + px(look.Height)};
}

class FaceDpi : public FaceTest {
protected:
    void TearDown() override {
        for (HWND w : standIns_) platform::setWindowDpiForTest(w, std::nullopt);
        FaceTest::TearDown();
    }
    // What the system says of a stand-in taskbar's window from now on.
    void setDpiOf(HWND window, platform::Dpi dpi) {
        standIns_.push_back(window);
        platform::setWindowDpiForTest(window, dpi);
    }
    // The face as the rule gives it at `dpi`: its size, its picture box filling it, the time
    // printed in its font there, and the twips it was given.
    void expectFaceAt(platform::Dpi dpi) {
        const auto look = oddLook();
        auto& face = core::frmMain();
        const auto px = [dpi](int twips) { return platform::twipsToPixels(twips, dpi); };
        EXPECT_EQ(face.dpi(), dpi);
        EXPECT_EQ(face.scaleWidthPixels(), px(look.Width));
        EXPECT_EQ(face.scaleHeightPixels(), px(look.Height));
        EXPECT_EQ(text(face.Picture1->place()), text(RECT{0, 0, px(look.Width), px(look.Height)}));
        core::DrawTime(*face.Picture1);
        EXPECT_EQ(face.Picture1->currentY(), testing_support::lineHeightOf(face.Picture1->font(), dpi));
        EXPECT_EQ(face.width(), look.Width);
        EXPECT_EQ(face.height(), look.Height);
        EXPECT_EQ(skin::SkinSettings.Left, look.Left);
        EXPECT_EQ(skin::SkinSettings.Width, look.Width);
    }
    std::vector<platform::Dpi> changes() {
        std::vector<platform::Dpi> all = testing_support::otherDpis();
        all.push_back(testing_support::runDpi());
        return all;
    }

private:
    std::vector<HWND> standIns_;
};

TEST_F(FaceDpi, OnTheScreenTheFaceTakesTheResolutionTheSystemGivesItAndBack) {
    loadFace(oddLook());
    auto& face = core::frmMain();
    face.show();
    core::DrawTime(*face.Picture1);
    const auto first = testing_support::layoutOf(face.hwnd());
    RECT corner{};
    GetWindowRect(face.hwnd(), &corner);
    for (const platform::Dpi dpi : changes()) {
        SCOPED_TRACE(std::to_string(dpi.dotsPerInch) + " dpi");
        testing_support::sendDpiChanged(face.hwnd(), dpi);
        expectFaceAt(dpi);
        RECT r{};
        GetWindowRect(face.hwnd(), &r);
        EXPECT_EQ(r.left, corner.left) << "where the system put it";
        EXPECT_EQ(r.top, corner.top);
    }
    EXPECT_EQ(testing_support::layoutOf(face.hwnd()), first);
}

TEST_F(FaceDpi, InsideTheTaskbarTheFaceTakesItsHostsResolutionWithinAPollAndWritesNothing) {
    StandInTaskbar bar(RECT{400, 700, 1000, 740}, RECT{300, 2, 590, 38}, RECT{180, 2, 285, 34});
    auto& face = attachedFace(oddLook());
    core::followTaskbar();
    ASSERT_EQ(GetAncestor(face.hwnd(), GA_PARENT), bar.clock);
    const auto file = testing_support::readFileBytes(data.file(L"Data.dat"));
    const auto look = oddLook();
    for (const platform::Dpi dpi : changes()) {
        SCOPED_TRACE(std::to_string(dpi.dotsPerInch) + " dpi");
        setDpiOf(bar.clock, dpi);
        const RECT expected = faceRect(dpi);
        EXPECT_TRUE(
            testing_support::pumpUntil([&] { return text(placeInParent(face.hwnd())) == text(expected); }, 10000))
            << "at " << text(placeInParent(face.hwnd())) << ", not " << text(expected);
        expectFaceAt(dpi);
        EXPECT_EQ(face.left(), look.Left) << "Left and Top count inside the clock, in twips as they were";
        EXPECT_EQ(face.top(), look.Top);
    }
    EXPECT_EQ(testing_support::readFileBytes(data.file(L"Data.dat")), file) << "nothing is written";
    SetParent(face.hwnd(), nullptr);
}

// Where the system tells the face of its host's new resolution, it follows at once.
TEST_F(FaceDpi, InsideTheTaskbarTheFaceFollowsItsHostAtOnceWhenTheSystemSaysSo) {
    StandInTaskbar bar(RECT{400, 700, 1000, 740}, RECT{300, 2, 590, 38}, RECT{180, 2, 285, 34});
    auto& face = attachedFace(oddLook());
    for (const platform::Dpi dpi : changes()) {
        SCOPED_TRACE(std::to_string(dpi.dotsPerInch) + " dpi");
        setDpiOf(bar.clock, dpi);
        SendMessageW(face.hwnd(), platform::kDpiChangedAfterParentMessage, 0, 0);
        EXPECT_EQ(text(placeInParent(face.hwnd())), text(faceRect(dpi)));
        expectFaceAt(dpi);
    }
    SetParent(face.hwnd(), nullptr);
}

// Over Windows 11's taskbar the face is at the taskbar's resolution, Left and Top its offset from
// the bar's clock corner (left of the show-desktop strip) in that resolution's pixels.
TEST_F(FaceDpi, FloatingTheFaceTakesTheResolutionOfTheTaskbarItFloatsOver) {
    StandInTaskbar bar(RECT{0, 700, 1000, 748}, RECT{760, 0, 1000, 48});
    auto& face = attachedFace(oddLook());
    ASSERT_TRUE(face.floating());
    const auto look = oddLook();
    for (const platform::Dpi dpi : changes()) {
        SCOPED_TRACE(std::to_string(dpi.dotsPerInch) + " dpi");
        // A new scaling: the taskbar has it, and the system tells the face's window.
        setDpiOf(bar.tray, dpi);
        testing_support::sendDpiChanged(face.hwnd(), dpi);
        ASSERT_TRUE(face.followAnchor());
        expectFaceAt(dpi);
        EXPECT_TRUE(testing_support::floatsOverTheCorner(face.hwnd(), bar.tray, look, dpi));
    }
}

}  // namespace
