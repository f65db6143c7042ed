/*
 * Follows a picture through the button and checks the images made from it, read back with GetPixel
 * from the carriers' real surfaces. setPicture puts the picture on Picture2, 17 x 17 pixels, where
 * mask pixels become the back colour, and derives the 19 x 19 hover image in Picture3 and the
 * pressed image in Picture4. The icon view then shows the normal image. The mask colour takes
 * effect when a picture is set, so a test that depends on it sets the mask first. The last test
 * follows what the Picture property returns as the view changes.
 */
#include "button_host.h"
#include "button_looks.h"
#include "controls/ds_button_colors.h"
#include "pictures.h"

#include <gtest/gtest.h>

namespace {

using controls::dsButton;
using controls::kControlBackColor;
using controls::kHoverColor;
using controls::kShadowColor;
using namespace testing_support;

constexpr COLORREF kMask = 0x00FF00;
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0xFF0000;

// GetPixel gives CLR_INVALID outside the surface, so a wrong position fails a comparison with a
// real colour.
COLORREF pixel(platform::PictureBox& carrier, int x, int y) { return GetPixel(carrier.surface()->dc(), x, y); }

class Processing : public ButtonHost {
protected:
    // Placed anew for each test, after the ButtonHost base is constructed, which placeNew needs.
    dsButton& b = placeNew();

    // Every pixel of a carrier's surface is `colour`.
    static testing::AssertionResult plain(platform::PictureBox& carrier, COLORREF colour) {
        // Stops at the first pixel that differs and reports its place and both colours in hex.
        for (int x = 0; x < carrier.surface()->width(); ++x)
            for (int y = 0; y < carrier.surface()->height(); ++y)
                if (pixel(carrier, x, y) != colour)
                    return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << std::hex
                                                       << pixel(carrier, x, y) << ", not " << colour;
        return testing::AssertionSuccess();
    }
};

TEST_F(Processing, TheCarriersHaveTheImagesSizes) {
    EXPECT_EQ(b.Picture2->surface()->width(), 17);
    EXPECT_EQ(b.Picture2->surface()->height(), 17);
    EXPECT_EQ(b.Picture3->surface()->width(), 19);
    EXPECT_EQ(b.Picture4->surface()->height(), 19);
    EXPECT_FALSE(b.Picture2->visible());
    EXPECT_TRUE(plain(*b.Picture3, kHoverColor)) << "the hover and pressed images start as the hover colour";
    EXPECT_TRUE(plain(*b.Picture4, kHoverColor));
}

TEST_F(Processing, TurnsTheTopLeftSquareOfThePictureIntoTheThreeImages) {
    const platform::PicturePtr picture = pictureOf(20, 20, [](int x, int y) {
        if (x == 4 && y == 5) return kRed;
        // The cast gives every return the type COLORREF, as a lambda without a stated return type
        // needs.
        if (x == 3 && y == 3) return COLORREF(kControlBackColor);
        if (x == 18 && y == 18) return kBlue;
        return kMask;
    });
    b.letMaskColor(kMask);
    // Drops the notification of the mask colour, so that the list at the end holds just the one
    // for the picture.
    notifications.clear();
    b.setPicture(picture);

    EXPECT_EQ(b.Picture2->picture(), picture) << "the assigned picture";
    EXPECT_EQ(pixel(*b.Picture2, 0, 0), kControlBackColor) << "mask pixels become the control's back colour";
    EXPECT_EQ(pixel(*b.Picture2, 4, 5), kRed);
    EXPECT_EQ(pixel(*b.Picture3, 4, 5), kRed);
    EXPECT_EQ(pixel(*b.Picture3, 6, 7), kShadowColor);
    EXPECT_EQ(pixel(*b.Picture4, 4, 5), kRed);
    EXPECT_EQ(pixel(*b.Picture4, 6, 7), kHoverColor);
    EXPECT_EQ(pixel(*b.Picture3, 3, 3), kHoverColor) << "a pixel of the back colour is transparent";
    EXPECT_EQ(pixel(*b.Picture3, 5, 5), kHoverColor) << "and casts no shadow";
    EXPECT_EQ(pixel(*b.Picture3, 18, 18), kHoverColor) << "beyond 17 x 17 nothing is taken";

    ASSERT_EQ(iconOf(b), Icon::Normal) << "the icon view shows the normal image";
    // The property returns what the icon view holds, which here is the processed image and not the
    // object passed in.
    EXPECT_NE(b.Picture(), picture);
    EXPECT_EQ(b.Picture()->sizePixels().cx, 17) << "the normal image, 17 x 17 pixels at every resolution";
    EXPECT_EQ(b.Picture()->sizePixels().cy, 17);
    EXPECT_EQ(pixelOf(b.Picture(), 4, 5), kRed);
    EXPECT_EQ(pixelOf(b.Picture(), 0, 0), kControlBackColor);
    EXPECT_EQ(notifications, (std::vector<std::wstring>{L"Picture"}));
}

TEST_F(Processing, ANewPictureLeavesNothingOfTheLastInTheIconImages) {
    b.setPicture(solidPicture(8, 8, kRed));
    // The red covers 0 to 7 both ways, and the shadow of (7, 7) falls on (9, 9). This shows that
    // there is something for the next picture to remove.
    ASSERT_EQ(pixel(*b.Picture3, 9, 9), kShadowColor);
    // Fully transparent, so the passes write nothing over the old icon. Both images can be plain
    // again only if they are reset before the passes.
    b.setPicture(solidPicture(17, 17, kControlBackColor));
    EXPECT_TRUE(plain(*b.Picture2, kControlBackColor));
    EXPECT_TRUE(plain(*b.Picture3, kHoverColor));
    EXPECT_TRUE(plain(*b.Picture4, kHoverColor));
}

TEST_F(Processing, WithoutAPictureTheNormalImageIsPlainBackColour) {
    // Leaves red pixels and a shadow behind, so that the missing picture has something to clear.
    b.setPicture(solidPicture(5, 5, kRed));
    b.setPicture(nullptr);
    EXPECT_EQ(b.Picture2->picture(), nullptr);
    EXPECT_TRUE(plain(*b.Picture2, kControlBackColor));
    EXPECT_TRUE(plain(*b.Picture3, kHoverColor)) << "passes 2 and 3 write nothing";
    ASSERT_EQ(iconOf(b), Icon::Normal);
    EXPECT_NE(b.Picture()->handle(), 0u) << "so the layout counts the icon view as holding a picture";
}

TEST_F(Processing, AMaskColourChangeWaitsForTheNextPicture) {
    const platform::PicturePtr picture = solidPicture(17, 17, kMask);
    b.setPicture(picture);
    EXPECT_EQ(pixel(*b.Picture3, 0, 0), kMask) << "with the default mask the green pixels are opaque";
    // Kept to show below that the icon view still holds the very same object.
    const platform::PicturePtr icon = b.Picture();
    b.letMaskColor(kMask);
    EXPECT_EQ(b.MaskColor(), kMask);
    EXPECT_EQ(b.Picture(), icon) << "the current icon is not processed again";
    EXPECT_EQ(pixel(*b.Picture3, 0, 0), kMask);
    // The same picture is enough: setting it again processes it with the new mask, under which the
    // whole square is transparent.
    b.setPicture(picture);
    EXPECT_EQ(pixel(*b.Picture3, 0, 0), kHoverColor);
    EXPECT_TRUE(plain(*b.Picture2, kControlBackColor));
}

TEST_F(Processing, PictureReadsWhatTheIconViewShows) {
    const platform::PicturePtr picture = solidPicture(17, 17, kRed);
    b.setPicture(picture);
    EXPECT_EQ(iconOf(b), Icon::Normal) << "right after a set";
    b.Label2_Click();
    // The width tells the images apart: the normal one is 17 pixels wide, the hover and pressed
    // ones 19.
    EXPECT_EQ(b.Picture()->sizePixels().cx, 19) << "after a click, an icon image";
    // The hover image would have the shadow of (16, 16) at this place.
    EXPECT_EQ(pixelOf(b.Picture(), 18, 18), kHoverColor) << "the pressed one, without the shadow";
    // The poll takes the pointer position from here. The tick is then called directly, so the test
    // does not wait for the timer.
    platform::win::setCursorPosForTest(POINT{0, 0});
    b.Timer1_Timer();
    EXPECT_EQ(b.Picture(), picture) << "after the pointer left, the assigned picture";
}

}  // namespace
