// The pointer's place as the program asks it: kept between two inputs, asked again after each.
#include "platform/win32/windows_calls.h"
#include "support/input.h"

#include <gtest/gtest.h>

namespace {

TEST(Pointer, EachMoveOfTheHandIsSeenAtTheNextLook) {
    const POINT places[] = {{300, 300}, {301, 300}, {301, 299}, {40, 700}, {40, 700}, {41, 700}};
    for (const POINT& at : places) {
        ASSERT_TRUE(testing_support::movePointer(at));
        // Twice: a look that took the place keeps nothing stale for the next.
        for (int look = 0; look < 2; ++look) {
            POINT seen{};
            ASSERT_TRUE(platform::win::GetCursorPos(seen));
            EXPECT_EQ(seen.x, at.x) << "look " << look;
            EXPECT_EQ(seen.y, at.y) << "look " << look;
        }
    }
}

}  // namespace
