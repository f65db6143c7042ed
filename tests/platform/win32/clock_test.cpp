// The user's own formats are of any length: the texts made with them are whole.
#include "platform/win32/clock.h"
#include "support/user_formats.h"

#include <gtest/gtest.h>

#include <string>

namespace {

SYSTEMTIME december21() {
    SYSTEMTIME t{};
    t.wYear = 2004;
    t.wMonth = 12;
    t.wDay = 21;
    t.wHour = 10;
    t.wSecond = 43;
    return t;
}

TEST(Clock, TextsOfLongUserFormatsAreWhole) {
    // A format holds at most 80 characters; each one-letter field here gives two: 156 characters,
    // more than a buffer of a hundred or so would hold.
    std::wstring time, date, hours, days;
    for (int i = 0; i < 39; ++i) {
        time += L"Hs";
        date += L"dM";
        hours += L"1043";
        days += L"2112";
    }
    testing_support::UserFormats formats(time.c_str(), date.c_str(), date.c_str());
    EXPECT_EQ(platform::longTimeText(december21()), hours);
    EXPECT_EQ(platform::shortDateText(december21()), days);
    EXPECT_EQ(platform::longDateText(december21()), days);
}

}  // namespace
