#include "support/user_formats.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>

namespace testing_support {
namespace {

std::wstring userValue(LCTYPE what) {
    std::wstring value(static_cast<size_t>(GetLocaleInfoW(LOCALE_USER_DEFAULT, what, nullptr, 0)), L'\0');
    value.resize(static_cast<size_t>(std::max(0, GetLocaleInfoW(LOCALE_USER_DEFAULT, what, value.data(),
                                                                static_cast<int>(value.size())) - 1)));
    return value;
}

void setUserValue(LCTYPE what, const std::wstring& value) {
    EXPECT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, what, value.c_str())) << "format " << what << ", error " << GetLastError();
}

}  // namespace

UserFormats::UserFormats(const wchar_t* longTime, const wchar_t* shortDate, const wchar_t* longDate)
    : longTime_(userValue(LOCALE_STIMEFORMAT)), shortDate_(userValue(LOCALE_SSHORTDATE)),
      longDate_(userValue(LOCALE_SLONGDATE)) {
    setUserValue(LOCALE_STIMEFORMAT, longTime);
    setUserValue(LOCALE_SSHORTDATE, shortDate);
    setUserValue(LOCALE_SLONGDATE, longDate);
}

UserFormats::~UserFormats() {
    setUserValue(LOCALE_STIMEFORMAT, longTime_);
    setUserValue(LOCALE_SSHORTDATE, shortDate_);
    setUserValue(LOCALE_SLONGDATE, longDate_);
}

}  // namespace testing_support
