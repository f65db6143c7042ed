#include "menu/placement.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(MenuPlacement, TheBottomRightCornerLandsTwentyPixelsAboveThePointerUnclamped) {
    struct Case {
        POINT pointer;
        int width, height;
        POINT origin;
    };
    const std::vector<Case> cases{
        {{1000, 700}, 161, 233, {839, 447}},
        {{100, 100}, 161, 233, {-61, -153}},  // near the top-left corner: off-screen, left there
        {{0, 0}, 161, 233, {-161, -253}},
        {{1000, 700}, 242, 350, {758, 330}},  // the same form on a 144-dpi screen
    };
    for (const Case& c : cases) {
        const POINT o = menu::menuOrigin(c.pointer, c.width, c.height);
        EXPECT_EQ(o.x, c.origin.x) << c.pointer.x << "," << c.pointer.y;
        EXPECT_EQ(o.y, c.origin.y) << c.pointer.x << "," << c.pointer.y;
    }
}

TEST(MenuPlacement, ThePointerLeavesOnlySidewaysOrUpwardsAndStrictly) {
    const RECT r{839, 447, 1000, 680};
    struct Case {
        POINT pointer;
        bool left;
        const char* why;
    };
    const std::vector<Case> cases{
        {{1000, 700}, false, "where a fresh menu has it: on the right edge, below"},
        {{1000, 500}, false, "exactly on R.right"},
        {{1001, 500}, true, "one past R.right"},
        {{839, 500}, false, "exactly on R.left"},
        {{838, 500}, true, "one before R.left"},
        {{900, 447}, false, "exactly on R.top"},
        {{900, 446}, true, "one above R.top"},
        {{900, 680}, false, "on R.bottom"},
        {{900, 5000}, false, "far below"},
        {{-5, 5000}, true, "below but left of it"},
        {{-2147483647 - 1, 500}, true, "the smallest coordinate"},
    };
    for (const Case& c : cases) EXPECT_EQ(menu::pointerLeftMenu(r, c.pointer), c.left) << c.why;
}

}  // namespace
