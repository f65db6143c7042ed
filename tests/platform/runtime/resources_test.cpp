/*
 * Loads strings and icons from the program's resources by number, and checks that a number with no
 * resource, 999, throws platform::Error instead of giving an empty result.
 */
#include "platform/runtime/resources.h"

#include "platform/win32/errors.h"

#include <gtest/gtest.h>

namespace {

TEST(Resources, StringsComeByIdExactlyAsStored) {
    EXPECT_EQ(platform::loadResourceString(101), L"Шрифт");
    EXPECT_EQ(platform::loadResourceString(120), L"\u041E\u041A") << "Cyrillic letters, not Latin O and K";
    EXPECT_THROW(platform::loadResourceString(999), platform::Error);
}

TEST(Resources, IconsComeByIdAsPictures) {
    const auto icon = platform::loadResourceIcon(101);
    // Stops the test on a null picture, since the lines below dereference it.
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->kind(), platform::Picture::Kind::Icon);
    EXPECT_NE(icon->handle(), 0u);
    EXPECT_EQ(icon->sizePixels().cx, GetSystemMetrics(SM_CXICON)) << "the system's icon size: 32 at 96 dpi, more beyond";
    EXPECT_THROW(platform::loadResourceIcon(999), platform::Error);
}

}  // namespace
