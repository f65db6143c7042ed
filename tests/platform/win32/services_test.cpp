/*
 * Tries the small platform helpers against the running system: text trimming and conversion, the
 * program's folder, the font list and the wrapper that swallows errors.
 */
#include "platform/win32/errors.h"
#include "platform/win32/program.h"
#include "platform/win32/screen.h"
#include "platform/win32/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

TEST(Services, TextsAndFolderAndFonts) {
    EXPECT_EQ(platform::trimBlanks(L"  Arial  "), L"Arial");
    EXPECT_EQ(platform::trimBlanks(L"   "), L"");
    EXPECT_EQ(platform::toAnsi(L"Дата", 1251), "\xC4\xE0\xF2\xE0");
    EXPECT_EQ(platform::fromAnsi("\xC4\xE0\xF2\xE0", 1251), L"Дата");

    const std::wstring folder = platform::appFolder();
    EXPECT_FALSE(folder.empty());
    // The folder comes without a closing backslash, so a name is joined to it with one.
    EXPECT_NE(folder.back(), L'\\');
    EXPECT_NE(GetFileAttributesW((folder + L"\\test_platform.exe").c_str()), INVALID_FILE_ATTRIBUTES);

    const auto& fonts = platform::screenFonts();
    EXPECT_FALSE(fonts.empty());
    EXPECT_NE(std::find(fonts.begin(), fonts.end(), L"Arial"), fonts.end()) << "Arial is offered";
    // Windows lists vertical-writing faces under names that start with @; these must be left out.
    for (const auto& f : fonts) EXPECT_NE(f[0], L'@');
}

TEST(Services, IgnoreFailureGoesOn) {
    int steps = 0;
    platform::ignoreFailure([&] { ++steps; throw platform::Error(L"first"); });
    platform::ignoreFailure([&] { ++steps; });
    EXPECT_EQ(steps, 2);
}

}  // namespace
