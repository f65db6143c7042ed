#include "notify/icon_code.h"

#include "platform/win32/rounding.h"

namespace notify {

std::optional<int16_t> iconCode(float x, float y, float twipsPerPixel) {
    if (y != 0.0f) return std::nullopt;
    const double n = platform::roundHalfEven(x);
    if (!(n >= INT32_MIN && n <= INT32_MAX)) return std::nullopt;
    // WM_MOUSEMOVE (0x200) times 15 or 12 twips is a multiple of 256: the low byte keeps how
    // far past it the message is, in twips.
    const int32_t low = static_cast<int32_t>(n) & 0xFF;
    return static_cast<int16_t>(platform::roundHalfEven(low / static_cast<double>(twipsPerPixel)));
}

}  // namespace notify
