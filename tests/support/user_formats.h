#pragma once
// The user's time and date formats set for a while, so that a test knows what the program's
// texts of a fixed moment are: written out, not made with the calls under test.
#include <string>

namespace testing_support {

class UserFormats {
public:
    UserFormats(const wchar_t* longTime, const wchar_t* shortDate, const wchar_t* longDate);
    ~UserFormats();
    UserFormats(const UserFormats&) = delete;
    UserFormats& operator=(const UserFormats&) = delete;

private:
    std::wstring longTime_, shortDate_, longDate_;
};

}  // namespace testing_support
