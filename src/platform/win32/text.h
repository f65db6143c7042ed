#pragma once
// Text conversions at the edges that the file formats fix, and small text helpers.
#include <string>
#include <string_view>

namespace platform {

std::string toAnsi(std::wstring_view text, unsigned codePage);
std::wstring fromAnsi(std::string_view text, unsigned codePage);

// Removes blanks (spaces only) at both ends.
std::wstring trimBlanks(std::wstring_view text);

}  // namespace platform
