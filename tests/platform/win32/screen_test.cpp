// The one rule from twips to pixels, at each resolution whatever this run's.
#include "platform/win32/geometry.h"
#include "platform/win32/screen.h"
#include "support/twips.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Two ways to the same pixel must agree: twipsToPixels in one step, and nearestPixel of what
// twipsAsPixels gives. A half goes towards the greater number on both sides of zero: at 120 dpi 18
// twips are 1.5 and give 2, while -18 are -1.5 and give -1.
TEST(Screen, APlaceGoesToTheNearestPixelAndAHalfToTheNext) {
    struct Case {
        int dpi;
        int twips;
        int pixel;
    };
    // 15 twips a pixel at 96 dpi (no whole twips on a half), 12 at 120, 10 at 144.
    const std::vector<Case> cases{{96, 0, 0},     {96, 7, 0},     {96, 8, 1},     {96, 150, 10}, {96, -7, 0},
                                  {96, -8, -1},   {120, 5, 0},    {120, 6, 1},    {120, 18, 2},  {120, 150, 13},
                                  {120, 450, 38}, {120, -6, 0},   {120, -18, -1}, {144, 4, 0},   {144, 5, 1},
                                  {144, 15, 2},   {144, 255, 26}, {144, -5, 0},   {144, -15, -1}};
    for (const Case& c : cases) {
        const platform::Dpi dpi{c.dpi};
        EXPECT_EQ(platform::twipsToPixels(c.twips, dpi), c.pixel) << c.twips << " twips at " << c.dpi << " dpi";
        EXPECT_EQ(platform::nearestPixel(platform::twipsAsPixels(c.twips, dpi)), c.pixel) << "the drawn parts' way";
    }
}

// Both edges are converted, never the width. At 120 dpi a left of 150 is 12.5 and gives 13, and
// the right edge, 600, gives 50: 37 pixels across. Converting the width of 450 by itself would
// give 38 and overlap the neighbour by a pixel.
TEST(Screen, ARectangleGoesEdgeByEdgeSoThatWhatMeetsInTwipsMeetsInPixels) {
    struct Case {
        int dpi;
        platform::TwipsRect place;
        RECT pixels;
    };
    const std::vector<Case> cases{{96, {150, 150, 450, 300}, {10, 10, 40, 30}},
                                  {120, {150, 150, 450, 300}, {13, 13, 50, 38}},
                                  {120, {90, 30, 456, 276}, {8, 3, 46, 26}},
                                  {144, {255, 255, 255, 255}, {26, 26, 51, 51}}};
    for (const Case& c : cases) {
        const platform::Dpi dpi{c.dpi};
        const RECT r = platform::toPixels(c.place, dpi);
        EXPECT_EQ(r.left, c.pixels.left);
        EXPECT_EQ(r.top, c.pixels.top);
        EXPECT_EQ(r.right, c.pixels.right);
        EXPECT_EQ(r.bottom, c.pixels.bottom);
        // Only the corner where this place starts is compared, so its own size of 90 does not
        // matter.
        const RECT next = platform::toPixels({c.place.left + c.place.width, c.place.top + c.place.height, 90, 90}, dpi);
        EXPECT_EQ(next.left, r.right) << "the place beside it starts where it ends";
        EXPECT_EQ(next.top, r.bottom);
    }
}

TEST(Screen, APixelGoesBackToTwipsThatTheRuleTakesToThatPixel) {
    for (const int dpi : {96, 120, 144, 168}) {
        for (int p = -40; p <= 40; ++p) {
            EXPECT_EQ(platform::twipsToPixels(platform::pixelsToTwips(p, platform::Dpi{dpi}), platform::Dpi{dpi}), p)
                << p << " pixels at " << dpi << " dpi";
            // At 168 dpi a pixel is about 8.57 twips, so only the way there and back can be
            // checked; 96, 120 and 144 give exactly 15, 12 and 10.
            if (1440 % dpi == 0) {
                EXPECT_EQ(platform::pixelsToTwips(p, platform::Dpi{dpi}), p * 1440 / dpi)
                    << "a whole number of twips a pixel";
            }
        }
    }
}

TEST(Screen, APointSizeIsAHeightInPixelsAtEachResolution) {
    struct Case {
        float points;
        int dpi;
        int pixels;
    };
    // A point is 1/72 inch, so pixels are points * dpi / 72, a half going up: 8.25 at 144 is 16.5
    // and gives 17, 9.75 at 120 is 16.25 and gives 16.
    for (const Case& c : {Case{8.25f, 96, 11}, Case{8.25f, 120, 14}, Case{8.25f, 144, 17}, Case{12.0f, 96, 16},
                          Case{12.0f, 120, 20}, Case{32.25f, 144, 65}, Case{9.75f, 120, 16}})
        EXPECT_EQ(platform::pointsToPixels(c.points, platform::Dpi{c.dpi}), c.pixels) << c.points << " pt at " << c.dpi;
}

}  // namespace
