/*
 * Runs processIconPixels on images held as plain values and checks the resulting colours pixel by
 * pixel, with no device context. The fixture owns the normal image, the hover image and the
 * pressed image, and process() hands them over together with a callback that gives the mask
 * colour. Pass 1 turns mask pixels of the normal image into the back colour; what still differs
 * from that colour is opaque, casts a shadow into the hover image in pass 2 and is copied to both
 * icon images in pass 3. A test changes the normal image or the mask first, then processes once
 * and reads the values back.
 */
#include "controls/ds_button_pixels.h"
#include "platform/win32/errors.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using namespace controls;

// A COLORREF is laid out as 0x00BBGGRR, so 0x0000FF is red and 0xFF0000 is blue.
constexpr COLORREF kMask = 0x00FF00;
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0xFF0000;

// An image of values that reads and writes like GetPixel and SetPixel: CLR_INVALID and no
// effect outside it. A pixel can be made unreadable.
struct ValueImage {
    ValueImage(int w, int h, COLORREF fill) : width(w), height(h), pixels(static_cast<size_t>(w * h), fill) {}
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // The planned failure is tested before the bounds, so a position outside the image can be made
    // to throw too.
    COLORREF get(int x, int y) const {
        if (unreadable && unreadable->x == x && unreadable->y == y) throw platform::Error(L"unreadable");
        // Pixels lie row by row: in an image 17 wide, (4, 5) is element 5 * 17 + 4 = 89.
        return inside(x, y) ? pixels[static_cast<size_t>(y * width + x)] : CLR_INVALID;
    }
    void set(int x, int y, COLORREF c) {
        if (refused && refused->x == x && refused->y == y) throw platform::Error(L"refused");
        // Counts writes that land outside the image as well, but not refused ones, which have
        // thrown by now.
        ++writes;
        if (inside(x, y)) pixels[static_cast<size_t>(y * width + x)] = c;
    }
    // Has no bounds test and ignores the unreadable mark, so a test can look at such a pixel; x
    // and y must lie inside the image.
    COLORREF at(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }

    int width;
    int height;
    std::vector<COLORREF> pixels;
    std::optional<POINT> unreadable;
    std::optional<POINT> refused;
    int writes = 0;
};

class IconPixels : public testing::Test {
protected:
    // The normal image as drawn: mask colour, with the picture's pixels put on it.
    ValueImage normal{kProcessedSize, kProcessedSize, kMask};
    // 19 is 17 + 2: the shadow of the last processed pixel, (16, 16), falls on (18, 18) and still
    // fits.
    ValueImage hover{19, 19, kHoverColor};
    ValueImage pressed{19, 19, kHoverColor};
    // Held as a platform::Color and not a COLORREF, so that a test can also set a system colour.
    platform::Color mask = kMask;

    void process() {
        // The callback reads the member when it is called, so a mask assigned before process()
        // takes effect.
        processIconPixels(normal, hover, pressed, [this] { return mask; });
    }
};

TEST_F(IconPixels, MaskPixelsBecomeTheBackColourAndStayTransparent) {
    normal.set(4, 5, kRed);
    process();
    for (int x = 0; x < kProcessedSize; ++x)
        for (int y = 0; y < kProcessedSize; ++y)
            if (x != 4 || y != 5) {
                ASSERT_EQ(normal.at(x, y), kControlBackColor) << x << ", " << y;
            }
    EXPECT_EQ(normal.at(4, 5), kRed);
    EXPECT_EQ(hover.at(4, 5), kRed) << "the opaque pixel is copied";
    EXPECT_EQ(pressed.at(4, 5), kRed);
    EXPECT_EQ(hover.at(6, 7), kShadowColor) << "its shadow at (+2, +2)";
    EXPECT_EQ(pressed.at(6, 7), kHoverColor) << "the pressed image has no shadow";
    EXPECT_EQ(hover.at(0, 0), kHoverColor) << "transparent pixels keep the hover colour";
    EXPECT_EQ(pressed.at(0, 0), kHoverColor);
}

TEST_F(IconPixels, APicturePixelOfTheBackColourIsTransparent) {
    // After pass 1 this pixel holds the same value as a replaced mask pixel, and the later passes
    // cannot tell the two apart.
    normal.set(3, 3, kControlBackColor);
    process();
    EXPECT_EQ(hover.at(3, 3), kHoverColor) << "not copied";
    EXPECT_EQ(hover.at(5, 5), kHoverColor) << "no shadow";
    EXPECT_EQ(pressed.at(3, 3), kHoverColor);
}

TEST_F(IconPixels, ThePictureCoversItsOwnShadow) {
    // (6, 6) is opaque and so is (4, 4): the picture wins there. (8, 8) is transparent with an
    // opaque pixel at (6, 6): shadow.
    normal.set(4, 4, kRed);
    normal.set(6, 6, kBlue);
    process();
    EXPECT_EQ(hover.at(6, 6), kBlue) << "pass 3 overwrites the shadow pass 2 put there";
    EXPECT_EQ(hover.at(8, 8), kShadowColor);
    EXPECT_EQ(pressed.at(8, 8), kHoverColor);
    EXPECT_EQ(pressed.at(6, 6), kBlue);
    EXPECT_EQ(hover.at(18, 18), kHoverColor);
}

TEST_F(IconPixels, TheLastProcessedPixelCastsItsShadowIntoTheCorner) {
    normal.set(16, 16, kRed);
    process();
    EXPECT_EQ(hover.at(18, 18), kShadowColor);
    EXPECT_EQ(hover.at(16, 16), kRed);
}

TEST_F(IconPixels, PixelsBeyondSeventeenAreLeftAlone) {
    // Larger than the processed square, so there are pixels at 17 to 19 that the passes could
    // reach by mistake.
    normal = ValueImage(20, 20, kMask);
    normal.set(18, 18, kRed);
    normal.set(17, 0, kMask);
    process();
    EXPECT_EQ(normal.at(17, 0), kMask) << "a mask pixel at x = 17 is not replaced";
    EXPECT_EQ(normal.at(0, 17), kMask) << "nor at y = 17";
    EXPECT_EQ(normal.at(16, 16), kControlBackColor);
    EXPECT_EQ(hover.at(18, 18), kHoverColor) << "only the top-left 17 x 17 pixels reach the icon images";
    EXPECT_EQ(pressed.at(18, 18), kHoverColor);
}

TEST_F(IconPixels, WithTheMaskEqualToTheBackColourPassOneChangesNoValue) {
    normal = ValueImage(kProcessedSize, kProcessedSize, kControlBackColor);
    mask = kControlBackColor;
    normal.set(2, 2, kRed);
    const std::vector<COLORREF> before = normal.pixels;
    process();
    EXPECT_EQ(normal.pixels, before);
    // The red pixel at (2, 2) is the one opaque pixel: its shadow goes to (4, 4) and its copy to
    // (2, 2). The pressed image gets just the copy.
    EXPECT_EQ(hover.writes, 2) << "one shadow and one copy";
    EXPECT_EQ(pressed.writes, 1);
}

TEST_F(IconPixels, ASystemColourMaskNeverEqualsAPixel) {
    mask = platform::systemColor(COLOR_BTNFACE);
    // The pixels hold the RGB value that the system colour stands for, while the mask holds the
    // reference to it. The two are compared without resolving the reference.
    normal = ValueImage(kProcessedSize, kProcessedSize, GetSysColor(COLOR_BTNFACE));
    process();
    EXPECT_EQ(normal.at(0, 0), GetSysColor(COLOR_BTNFACE)) << "nothing became transparent";
    EXPECT_EQ(hover.at(0, 0), GetSysColor(COLOR_BTNFACE)) << "so every pixel is copied";
}

TEST_F(IconPixels, TheMaskColourIsReadForEveryPixel) {
    int reads = 0;
    // One read per processed pixel makes 17 * 17 = 289; a mask fetched once before the loop would
    // give 1.
    processIconPixels(normal, hover, pressed, [&] { ++reads; return mask; });
    EXPECT_EQ(reads, kProcessedSize * kProcessedSize);
}

TEST_F(IconPixels, AnUnreadablePixelKeepsThePreviousRead) {
    // x is the outer loop: before (3, 3) comes (3, 2), which is red.
    normal = ValueImage(kProcessedSize, kProcessedSize, kControlBackColor);
    mask = kControlBackColor;
    normal.set(3, 2, kRed);
    // The read throws and leaves the last colour, red from (3, 2), in place. So (3, 3) counts as
    // opaque although its stored value is the back colour, and its shadow goes to (5, 5).
    normal.unreadable = POINT{3, 3};
    process();
    EXPECT_EQ(hover.at(3, 3), kRed) << "the copy goes on with c as last read";
    EXPECT_EQ(pressed.at(3, 3), kRed);
    EXPECT_EQ(hover.at(5, 5), kShadowColor);
    EXPECT_EQ(pressed.at(3, 4), kHoverColor) << "and the pass goes on after it";
}

TEST_F(IconPixels, AFailedWriteDoesNotStopThePass) {
    // Affects pass 1, which tries to replace the mask colour here. The green that remains differs
    // from the back colour, so the shadow pass puts a shadow for it at (3, 3).
    normal.refused = POINT{1, 1};
    process();
    EXPECT_EQ(normal.at(1, 1), kMask) << "the refused pixel keeps the mask colour";
    EXPECT_EQ(normal.at(1, 2), kControlBackColor) << "the next one is replaced";
    EXPECT_EQ(hover.at(1, 1), kMask) << "so it counts as opaque and is copied";
    EXPECT_EQ(hover.at(3, 3), kShadowColor);
}

}  // namespace
