/*
 * Turns a tip text into the icon record's fixed 64-byte field, shortening it until the converted
 * bytes and their NUL fit.
 */
#include "notify/icon_record.h"

#include "platform/win32/text.h"

#include <algorithm>
#include <string>

namespace notify {

std::array<char, kTipLength> tipField(std::wstring_view text, unsigned codePage) {
    constexpr size_t kKept = kTipLength - 1;
    std::wstring_view kept = text.substr(0, kKept);
    std::string bytes = platform::toAnsi(kept, codePage);
    // The NUL must stay inside the field.
    while (bytes.size() > kKept) {
        // Whole characters go, not bytes: 63 two-byte characters make 126 bytes and shrink to 31,
        // or 62 bytes.
        kept.remove_suffix(1);
        bytes = platform::toAnsi(kept, codePage);
    }
    std::array<char, kTipLength> field;
    field.fill(' ');
    std::copy(bytes.begin(), bytes.end(), field.begin());
    field[bytes.size()] = '\0';
    return field;
}

}  // namespace notify
