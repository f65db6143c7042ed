#pragma once
// Rounding to the nearest whole number with halves to the even neighbour (2.5 → 2, 3.5 → 4),
// whatever rounding mode the processor is in.
#include <cmath>

namespace platform {

inline double roundHalfEven(double value) {
    const double down = std::floor(value);
    const double rest = value - down;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(down, 2.0) != 0.0)) return down + 1.0;
    return down;
}

}  // namespace platform
