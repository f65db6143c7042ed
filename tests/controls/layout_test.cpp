/*
 * Checks the layout arithmetic on plain numbers, without a window. Rounding and truncating
 * division come first, since the whole-pixel places build on them. The table test then chains the
 * steps: the room decides whether the caption is narrowed, and the resulting width decides its
 * left. The table keeps the icon width at 0, so a separate test with 17 shows what the icon takes.
 */
#include "controls/ds_button_layout.h"
#include "platform/win32/errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace controls;

struct Rounding {
    float value;
    int32_t expected;
};

class RoundToEven : public testing::TestWithParam<Rounding> {};

TEST_P(RoundToEven, RoundsHalvesToTheEvenNeighbour) {
    EXPECT_EQ(roundToEven(GetParam().value), GetParam().expected) << "R(" << GetParam().value << ")";
}

// Rounding halves up would turn 2.5 into 3 and 40.5 into 41. The values just beside 2.5 show that
// only exact halves go to the even side.
INSTANTIATE_TEST_SUITE_P(Values, RoundToEven,
                         testing::Values(Rounding{0.5f, 0}, Rounding{1.5f, 2}, Rounding{2.5f, 2}, Rounding{3.5f, 4},
                                         Rounding{40.5f, 40}, Rounding{-0.5f, 0}, Rounding{-1.5f, -2},
                                         Rounding{-2.5f, -2}, Rounding{2.4999f, 2}, Rounding{2.5001f, 3},
                                         Rounding{-3.0f, -3}, Rounding{75.0f, 75}));

TEST(RoundToEvenRange, OutOfRangeFails) {
    // 3.0e9 lies beyond the int32_t maximum of 2147483647 and NaN has no integer value, so a plain
    // cast would be undefined for these inputs; the function has to throw.
    EXPECT_THROW(roundToEven(3.0e9f), platform::Error);
    EXPECT_THROW(roundToEven(-3.0e9f), platform::Error);
    EXPECT_THROW(roundToEven(std::numeric_limits<float>::quiet_NaN()), platform::Error);
}

TEST(DivideTruncating, TruncatesTowardZero) {
    EXPECT_EQ(divideTruncating(-3, 2), -1) << "not -2, as flooring would give";
    EXPECT_EQ(divideTruncating(3, 2), 1);
    EXPECT_EQ(divideTruncating(-1, 2), 0);
    EXPECT_EQ(divideTruncating(75, 2), 37);
    EXPECT_THROW(divideTruncating(1, 0), platform::Error);
}

// One surface and caption; what the layout computes for them. The icon view has width 0 and,
// after the layout has moved it, left 6.
struct LayoutCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    float width;
    float height;
    bool picture;
    float captionWidth;  // natural
    float captionHeight;
    float expectedIconTop;
    // The surface width, less the icon's width and a 3 pixel gap when there is a picture: 105 - (0
    // + 3) = 102.
    float expectedRoom;
    float expectedCaptionWidth;  // after narrowing
    float expectedLeft;
    float expectedTop;
};

class Layout : public testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, PlacesIconAndCaption) {
    const LayoutCase& c = GetParam();
    constexpr float kIconWidth = 0.0f;
    EXPECT_FLOAT_EQ(iconTop(c.height), c.expectedIconTop);
    const float room = captionRoom(c.width, c.picture, kIconWidth);
    EXPECT_FLOAT_EQ(room, c.expectedRoom);
    const auto narrowed = narrowedCaptionWidth(c.captionWidth, room);
    // A width is returned just when the caption has to shrink, so the expectation follows from the
    // two widths and the table needs no flag for it.
    EXPECT_EQ(narrowed.has_value(), c.expectedCaptionWidth != c.captionWidth);
    const float width = narrowed.value_or(c.captionWidth);
    EXPECT_FLOAT_EQ(width, c.expectedCaptionWidth);
    // Takes the narrowed width, not the natural one: a caption of 120 cut to 102 gives (105 - 102
    // + 0 + 6) / 2 = 4.5.
    EXPECT_FLOAT_EQ(captionLeft(c.width, width, c.picture, kIconWidth, kIconLeft), c.expectedLeft);
    EXPECT_FLOAT_EQ(captionTop(c.height, c.captionHeight), c.expectedTop);
}

// The top is the rounded difference of the heights, halved toward zero: 17 - 13 = 4 gives 2, 16 -
// 13 = 3 gives 1, and 12 - 13 = -1 gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Layout,
    testing::Values(
        // The menu button with its blank picture: left (105 - 30 + 0 + 6) / 2, unrounded.
        LayoutCase{"MenuButtonWithPicture", 105, 17, true, 30, 13, 1, 102, 30, 40.5f, 2},
        LayoutCase{"MenuButtonWithoutPicture", 105, 17, false, 30, 13, 1, 105, 30, 37, 2},
        // R(-3) \ 2 truncates to -1.
        LayoutCase{"Height12", 105, 12, true, 30, 13, -1, 102, 30, 40.5f, 0},
        LayoutCase{"Height16", 105, 16, true, 30, 13, 0, 102, 30, 40.5f, 1},
        LayoutCase{"WideCaptionNarrowed", 105, 17, true, 120, 13, 1, 102, 102, 4.5f, 2},
        // Exactly the room: not narrowed.
        LayoutCase{"CaptionAsWideAsTheRoom", 105, 17, true, 102, 13, 1, 102, 102, 4.5f, 2},
        LayoutCase{"WideCaptionWithoutPicture", 105, 17, false, 120, 13, 1, 105, 105, 0, 2},
        // R(74.5) = 74 and R(75.5) = 76 before halving.
        LayoutCase{"HalfPixelDownToEven", 105, 17, false, 30.5f, 13, 1, 105, 30.5f, 37, 2},
        LayoutCase{"HalfPixelUpToEven", 105, 17, false, 29.5f, 13, 1, 105, 29.5f, 38, 2},
        // R(-5) \ 2 = -2: a caption taller than the surface goes above it.
        LayoutCase{"TallCaption", 105, 17, false, 30, 22, 1, 105, 30, 37, -2}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST(LayoutRoom, TheIconViewsWidthAndTheGapComeOffWithAPicture) {
    // An icon 17 wide leaves 105 - (17 + 3) = 85, and moves the caption's left to (105 - 30 + 17 +
    // 6) / 2 = 49.
    EXPECT_FLOAT_EQ(captionRoom(105, true, 17), 85);
    EXPECT_FLOAT_EQ(captionRoom(105, false, 17), 105) << "without a picture the icon takes no room";
    EXPECT_FLOAT_EQ(captionLeft(105, 30, true, 17, 6), 49) << "centred from the icon's right edge";
    EXPECT_FLOAT_EQ(captionRoom(10, true, 17), -10) << "not guarded: a narrow surface gives a negative room";
}

}  // namespace
