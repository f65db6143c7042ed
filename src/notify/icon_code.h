#pragma once
// The icon's mouse callback as a small code: the owner window sees the callback as a mouse
// press whose X, in twips, is the mouse message number times the twips per pixel.
#include <cstdint>
#include <optional>

namespace notify {

// 0 move, 1 left down, 2 left up, 3 left double click, 4 right down, 5 right up, 6 right double
// click, 7 middle down, 8 middle up, 9 middle double click. Nothing when y is not 0 or x is
// outside the 32-bit range.
std::optional<int16_t> iconCode(float x, float y, float twipsPerPixel);

}  // namespace notify
