/*
 * Checks the two calculations behind the popup menu, both on plain numbers and without a window.
 * menuPlace chooses the menu's top-left corner from the pointer, the menu's size and the monitor's
 * rectangle, and tells whether the menu opened below the pointer. pointerLeftMenu later uses that
 * answer to decide which vertical side the pointer may stay on without having left. The rectangle
 * in the second table is the one that the first placement case produces.
 */
#include "menu/placement.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const RECT kMonitor{0, 0, 1280, 1024};

TEST(MenuPlacement, TheBottomRightCornerLandsTwentyPixelsAboveThePointerWhereTheMenuFits) {
    struct Case {
        POINT pointer;
        int width, height;
        POINT origin;
        bool below;
        const char* why;
    };
    // The first choice is x = pointer - width and y = pointer - 20 - height: 1000 - 161 = 839 and
    // 700 - 20 - 233 = 447. If x falls left of the monitor, the menu starts at the pointer's x; if
    // y falls above it, the menu starts 20 below the pointer, so 252 gives -1 and then 272. What
    // still sticks out is pushed back: 120 + 1000 passes 1024, so y becomes 24, and 200 + 1200
    // passes 1280, so x becomes 80.
    const std::vector<Case> cases{
        {{1000, 700}, 161, 233, {839, 447}, false, "room above and on the left"},
        {{1000, 700}, 242, 350, {758, 330}, false, "the same form on a 144-dpi screen"},
        {{161, 253}, 161, 233, {0, 0}, false, "just fits at the monitor's top-left corner"},
        {{1270, 1015}, 161, 233, {1109, 762}, false, "a bottom taskbar's clock"},
        {{1000, 15}, 161, 233, {839, 35}, true, "a top taskbar: below the pointer"},
        {{1000, 252}, 161, 233, {839, 272}, true, "one row short of room above"},
        {{30, 900}, 161, 233, {30, 647}, false, "a left taskbar: right of the pointer"},
        {{160, 900}, 161, 233, {160, 647}, false, "one column short of room on the left"},
        {{10, 10}, 161, 233, {10, 30}, true, "the top-left corner: below and to the right"},
        {{100, 100}, 300, 1000, {100, 24}, true, "fits neither above nor below: kept inside"},
        {{200, 500}, 1200, 233, {80, 247}, false, "fits neither left nor right: kept inside"},
    };
    for (const Case& c : cases) {
        const menu::MenuPlace p = menu::menuPlace(c.pointer, c.width, c.height, kMonitor);
        EXPECT_EQ(p.origin.x, c.origin.x) << c.why;
        EXPECT_EQ(p.origin.y, c.origin.y) << c.why;
        EXPECT_EQ(p.below, c.below) << c.why;
    }
}

TEST(MenuPlacement, TheMonitorIsThePointersOwnWhereverItLies) {
    // A second monitor to the right of the first. 1300 - 161 = 1139 would be a valid screen column
    // but lies left of 1280, so the menu opens rightwards from 1300.
    const RECT right{1280, 0, 2304, 768};
    const menu::MenuPlace top = menu::menuPlace(POINT{2000, 15}, 161, 233, right);
    EXPECT_EQ(top.origin.x, 1839);
    EXPECT_EQ(top.origin.y, 35);
    EXPECT_TRUE(top.below);
    const menu::MenuPlace left = menu::menuPlace(POINT{1300, 700}, 161, 233, right);
    EXPECT_EQ(left.origin.x, 1300) << "a monitor's left edge counts, not the screen's";
    EXPECT_EQ(left.origin.y, 447);
    EXPECT_FALSE(left.below);
}

TEST(MenuPlacement, ThePointerLeavesOnlySidewaysOrAwayFromItsOwnSideAndStrictly) {
    struct Case {
        POINT pointer;
        bool below;
        bool left;
        const char* why;
    };
    // The edges themselves, right and bottom included, still count as inside. A menu above the
    // pointer is left by going over its top or past its sides, never by going down, because the
    // pointer starts 20 pixels under it; a menu below the pointer mirrors this. The smallest
    // coordinate shows that the comparison holds where a subtraction would overflow, and it is
    // written as a difference because 2147483648 does not fit an int.
    const RECT r{839, 447, 1000, 680};
    const std::vector<Case> cases{
        {{1000, 700}, false, false, "where a fresh menu has it: on the right edge, below"},
        {{1000, 500}, false, false, "exactly on R.right"},
        {{1001, 500}, false, true, "one past R.right"},
        {{839, 500}, false, false, "exactly on R.left"},
        {{838, 500}, false, true, "one before R.left"},
        {{900, 447}, false, false, "exactly on R.top"},
        {{900, 446}, false, true, "one above R.top"},
        {{900, 680}, false, false, "on R.bottom"},
        {{900, 5000}, false, false, "far below"},
        {{-5, 5000}, false, true, "below but left of it"},
        {{-2147483647 - 1, 500}, false, true, "the smallest coordinate"},
        // Opened below the pointer: the same, upside down.
        {{1000, 427}, true, false, "where a fresh menu below has it: on the right edge, above"},
        {{839, 427}, true, false, "opened to the right: on the left edge, above"},
        {{900, 0}, true, false, "far above"},
        {{900, -2147483647 - 1}, true, false, "the smallest coordinate above"},
        {{900, 447}, true, false, "exactly on R.top"},
        {{900, 680}, true, false, "exactly on R.bottom"},
        {{900, 681}, true, true, "one below R.bottom"},
        {{1001, 427}, true, true, "above but right of it"},
        {{838, 500}, true, true, "one before R.left"},
    };
    for (const Case& c : cases) EXPECT_EQ(menu::pointerLeftMenu(r, c.pointer, c.below), c.left) << c.why;
}

}  // namespace
