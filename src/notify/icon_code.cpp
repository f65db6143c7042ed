#include "notify/icon_code.h"

#include <cmath>

namespace notify {
namespace {

// To the nearest integer, halves to the even one, whatever rounding mode the FPU is in.
double roundHalfEven(double value) {
    const double down = std::floor(value);
    const double rest = value - down;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(down, 2.0) != 0.0)) return down + 1.0;
    return down;
}

}  // namespace

std::optional<int16_t> iconCode(float x, float y, float twipsPerPixel) {
    if (y != 0.0f) return std::nullopt;
    const double n = roundHalfEven(x);
    if (!(n >= INT32_MIN && n <= INT32_MAX)) return std::nullopt;
    // WM_MOUSEMOVE (0x200) times 15 or 12 twips is a multiple of 256: the low byte keeps how
    // far past it the message is, in twips.
    const int32_t low = static_cast<int32_t>(n) & 0xFF;
    return static_cast<int16_t>(roundHalfEven(low / static_cast<double>(twipsPerPixel)));
}

}  // namespace notify
