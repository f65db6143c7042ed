/*
 * Checks which property values a picture box refuses, that a new back colour or picture reaches
 * the screen by itself, and which colour a clear leaves on its surface. Two tests use the box of a
 * shared form without showing it, reading its properties or its surface; the screen test puts a
 * second box on that form and shows it. The form is unloaded after each test, so changed
 * properties do not carry over to the next.
 */
#include "platform/drawing/picture.h"
#include "platform/drawn/picture_box.h"
#include "platform/runtime/app.h"
#include "platform/runtime/form.h"
#include "platform/win32/errors.h"
#include "platform/win32/screen.h"
#include "support/test_folder.h"
#include "support/twips.h"
#include "support/windows.h"

#include <gtest/gtest.h>

namespace {

// A box along the top of a borderless form, keeping its drawing.
class BoxHost : public platform::Form {
public:
    BoxHost()
        : Form(testing_support::borderlessHost(platform::pixelsToTwips(100, testing_support::runDpi()),
                                               platform::pixelsToTwips(100, testing_support::runDpi()),
                                               platform::pixelsToTwips(200, testing_support::runDpi()),
                                               platform::pixelsToTwips(100, testing_support::runDpi()))) {}
    std::unique_ptr<platform::PictureBox> box;

protected:
    void createControls() override {
        platform::PictureBoxDesign b;
        b.place = testing_support::twipsPlace(0, 0, 200, 20);
        b.alignTop = true;
        b.persistentDrawing = true;
        box = std::make_unique<platform::PictureBox>(*this, b);
    }
};

platform::FormInstance<BoxHost> boxHost;

class PictureBoxes : public testing::Test {
protected:
    void TearDown() override {
        boxHost.unload();
        platform::runIdleWork();
    }
};

TEST_F(PictureBoxes, RefusesAppearanceAndBorderStyleOutsideTheirValues) {
    auto& box = *boxHost().box;
    // 0 and 1 are accepted below; the values tried here lie just outside them.
    EXPECT_THROW(box.setAppearance(2), platform::Error);
    EXPECT_THROW(box.setAppearance(-1), platform::Error);
    EXPECT_THROW(box.setBorderStyle(2), platform::Error);
    EXPECT_EQ(box.appearance(), 1) << "a refused value leaves the old one";
    box.setAppearance(0);
    box.setBorderStyle(0);
    EXPECT_EQ(box.appearance(), 0);
    EXPECT_EQ(box.borderStyle(), 0);
    EXPECT_THROW(box.setFontSize(3000.0f), platform::Error);
}

TEST_F(PictureBoxes, ANewBackColourOrPictureShowsOnScreenAtOnceWithoutAClear) {
    auto& form = boxHost();
    // A second box, 600 twips down and so clear of the form's own, which is 20 pixels high. Being
    // local, it is destroyed before TearDown unloads the form.
    platform::PictureBoxDesign d;
    d.place = {0, 600, 3000, 600};
    d.borderStyle = 0;
    d.backColor = 0x00000080;
    platform::PictureBox box(form, d);
    form.show();
    RECT r{};
    GetWindowRect(box.hwnd(), &r);
    // Looks at the middle pixel of the box and keeps pumping messages until it has the colour or
    // the time is up.
    const auto shows = [&](COLORREF colour) {
        return testing_support::pumpUntil(
            [&] { return testing_support::screenPixel((r.left + r.right) / 2, (r.top + r.bottom) / 2) == colour; }, testing_support::kWaitBoundMs);
    };
    EXPECT_TRUE(shows(RGB(0x80, 0, 0)));

    // COLORREF keeps red in its lowest byte, so 0x00008000 is green and the 0x00000080 above is
    // red.
    box.setBackColor(0x00008000);
    EXPECT_TRUE(shows(RGB(0, 0x80, 0))) << "no clear needed";

    testing_support::TempFolder folder;
    const std::wstring file = folder.path() + L"\\blue.bmp";
    // The bitmap helper takes its colour with blue lowest, the other way round from COLORREF:
    // 0x0000FF is blue here. At 96 dpi the box is 200 by 40 pixels, so the picture reaches past
    // its middle.
    testing_support::writeFileBytes(file, testing_support::solidBmp(400, 100, 0x0000FF));
    box.setPicture(platform::loadPicture(file));
    EXPECT_TRUE(shows(RGB(0, 0, 0xFF))) << "the picture shows at once";
}

TEST_F(PictureBoxes, ClsPaintsTheBackColourIncludingSystemColours) {
    auto& box = *boxHost().box;
    box.setBorderStyle(0);
    box.setBackColor(platform::systemColor(COLOR_HIGHLIGHT));
    box.cls();
    // Read from the box's surface, so the form need not be shown. The box has to turn the system
    // colour into the actual one, which GetSysColor gives.
    EXPECT_EQ(GetPixel(box.surface()->dc(), 3, 3), GetSysColor(COLOR_HIGHLIGHT));
    box.setBackColor(0x00332211);
    box.cls();
    EXPECT_EQ(GetPixel(box.surface()->dc(), 3, 3), RGB(0x11, 0x22, 0x33));
}

}  // namespace
