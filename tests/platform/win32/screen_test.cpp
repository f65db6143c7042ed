// The one rule from twips to pixels, at the resolution of this run.
#include "platform/win32/geometry.h"
#include "platform/win32/screen.h"
#include "support/twips.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using testing_support::dpiOfThisRun;

TEST(Screen, APlaceGoesToTheNearestPixelAndAHalfToTheNext) {
    struct Case {
        int dpi;
        int twips;
        int pixel;
    };
    // 15 twips a pixel at 96 dpi (no whole twips on a half), 12 at 120, 10 at 144.
    const std::vector<Case> cases{{96, 0, 0},     {96, 7, 0},     {96, 8, 1},     {96, 150, 10},  {96, -7, 0},
                                  {96, -8, -1},   {120, 5, 0},    {120, 6, 1},    {120, 18, 2},   {120, 150, 13},
                                  {120, 450, 38}, {120, -6, 0},   {120, -18, -1}, {144, 4, 0},    {144, 5, 1},
                                  {144, 15, 2},   {144, 255, 26}, {144, -5, 0},   {144, -15, -1}};
    int checked = 0;
    for (const Case& c : cases) {
        if (c.dpi != dpiOfThisRun()) continue;
        ++checked;
        EXPECT_EQ(platform::twipsToPixels(c.twips, testing_support::runDpi()), c.pixel) << c.twips << " twips at " << c.dpi << " dpi";
        EXPECT_EQ(platform::twipsToPixels(c.twips, testing_support::runDpi()), c.pixel) << c.twips << " twips at " << c.dpi << " dpi";
        EXPECT_EQ(platform::nearestPixel(platform::twipsAsPixels(c.twips, testing_support::runDpi())), c.pixel) << "the drawn parts' way";
    }
    if (checked == 0) GTEST_SKIP() << "no cases for " << dpiOfThisRun() << " dpi";
}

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
    int checked = 0;
    for (const Case& c : cases) {
        if (c.dpi != dpiOfThisRun()) continue;
        ++checked;
        const RECT r = platform::toPixels(c.place, testing_support::runDpi());
        EXPECT_EQ(r.left, c.pixels.left);
        EXPECT_EQ(r.top, c.pixels.top);
        EXPECT_EQ(r.right, c.pixels.right);
        EXPECT_EQ(r.bottom, c.pixels.bottom);
        const RECT next = platform::toPixels({c.place.left + c.place.width, c.place.top + c.place.height, 90, 90}, testing_support::runDpi());
        EXPECT_EQ(next.left, r.right) << "the place beside it starts where it ends";
        EXPECT_EQ(next.top, r.bottom);
    }
    if (checked == 0) GTEST_SKIP() << "no cases for " << dpiOfThisRun() << " dpi";
}

TEST(Screen, APixelGoesBackToTwipsThatTheRuleTakesToThatPixel) {
    for (int p = -40; p <= 40; ++p) {
        EXPECT_EQ(platform::twipsToPixels(platform::pixelsToTwips(p, testing_support::runDpi()), testing_support::runDpi()), p);
        EXPECT_EQ(platform::twipsToPixels(platform::pixelsToTwips(p, testing_support::runDpi()), testing_support::runDpi()), p);
        EXPECT_EQ(platform::pixelsToTwips(p, testing_support::runDpi()), p * 1440 / dpiOfThisRun()) << "a whole number of twips a pixel";
    }
}

}  // namespace
