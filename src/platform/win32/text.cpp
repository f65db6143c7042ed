/*
 * Converts between UTF-16 and a code page in two passes, the first measuring the result and the
 * second filling a string of that size, and trims spaces.
 */
#include "platform/win32/text.h"

#include <windows.h>

namespace platform {

std::string toAnsi(std::wstring_view text, unsigned codePage) {
    // The Windows function treats a length of 0 as an error, so empty text is answered here.
    if (text.empty()) return {};
    // The length is passed explicitly because a view need not end in a null; the count therefore
    // includes no terminator.
    const int n = WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()),
                                      nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), out.data(), n,
                        nullptr, nullptr);
    return out;
}

std::wstring fromAnsi(std::string_view text, unsigned codePage) {
    if (text.empty()) return {};
    const int n =
        MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
    return out;
}

std::wstring trimBlanks(std::wstring_view text) {
    const auto first = text.find_first_not_of(L' ');
    if (first == std::wstring_view::npos) return {};
    const auto last = text.find_last_not_of(L' ');
    // For two spaces, "ab" and a space, first is 2 and last is 3, so 2 characters are kept.
    return std::wstring(text.substr(first, last - first + 1));
}

}  // namespace platform
