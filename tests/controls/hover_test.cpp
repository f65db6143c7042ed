/*
 * Fixes the bounds of two pointer checks. passesMoveGuard compares a position in twips with an
 * extent in pixels times a scale, and pointerInside compares whole pixels with a rectangle. Both
 * accept the far edge itself, so a width of 105 admits column 105 although the last column is 104.
 */
#include "controls/ds_button_hover.h"

#include <gtest/gtest.h>

namespace {

using controls::passesMoveGuard;
using controls::pointerInside;

// The 105 x 17 menu button at 15 twips per pixel: 1575 x 255 twips.
struct GuardCase {
    float x;
    float y;
    bool passes;
};

class MoveGuard : public testing::TestWithParam<GuardCase> {};

TEST_P(MoveGuard, AcceptsTheExtentInTwipsEdgesIncluded) {
    const GuardCase& c = GetParam();
    EXPECT_EQ(passesMoveGuard(c.x, c.y, 105, 17, 15.0f, 15.0f), c.passes) << "x " << c.x << ", y " << c.y;
}

// The half-twip cases show that the position is not rounded first: rounding -0.5 half to even
// would give 0, which passes.
INSTANTIATE_TEST_SUITE_P(Bounds, MoveGuard,
                         testing::Values(GuardCase{0, 0, true}, GuardCase{1575, 255, true}, GuardCase{1575.5f, 0, false},
                                         GuardCase{0, 255.5f, false}, GuardCase{-0.5f, 10, false},
                                         GuardCase{10, -0.5f, false}, GuardCase{780, 120, true},
                                         GuardCase{105, 17, true}));

TEST(MoveGuardScale, UsesTheScreensTwipsPerPixel) {
    // At 12 twips per pixel the limits are 105 * 12 = 1260 and 17 * 12 = 204; one twip more on
    // either axis is refused.
    EXPECT_TRUE(passesMoveGuard(1260, 204, 105, 17, 12.0f, 12.0f));
    EXPECT_FALSE(passesMoveGuard(1261, 204, 105, 17, 12.0f, 12.0f));
    EXPECT_FALSE(passesMoveGuard(1260, 205, 105, 17, 12.0f, 12.0f));
}

struct InsideCase {
    int px;
    int py;
    bool inside;
};

class PointerInside : public testing::TestWithParam<InsideCase> {};

TEST_P(PointerInside, IncludesOnePixelBeyondTheLastColumnAndRow) {
    const InsideCase& c = GetParam();
    EXPECT_EQ(pointerInside(c.px, c.py, 0, 0, 105, 17), c.inside) << "(" << c.px << ", " << c.py << ")";
}

INSTANTIATE_TEST_SUITE_P(Bounds, PointerInside,
                         testing::Values(InsideCase{0, 0, true}, InsideCase{105, 17, true}, InsideCase{104, 16, true},
                                         InsideCase{106, 5, false}, InsideCase{5, 18, false},
                                         InsideCase{-1, 5, false}, InsideCase{5, -1, false}));

TEST(PointerInsideOrigin, CountsFromTheScaleOrigin) {
    // Origin 10 and extent 10 accept 10 to 20 on each axis, so 20 passes while 9 and 21 do not.
    EXPECT_TRUE(pointerInside(20, 20, 10, 10, 10, 10));
    EXPECT_FALSE(pointerInside(9, 20, 10, 10, 10, 10));
    EXPECT_FALSE(pointerInside(21, 20, 10, 10, 10, 10));
}

}  // namespace
