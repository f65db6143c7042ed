#pragma once
// The arithmetic of the button's layout, in pixels and single precision: the icon at the left,
// centred as if it were 15 pixels high, and the caption narrowed to the room beside it and
// centred in what is left.
#include <cstdint>
#include <optional>

namespace controls {

constexpr float kIconLeft = 6.0f;
constexpr float kIconNominalHeight = 15.0f;
constexpr float kIconCaptionGap = 3.0f;

// To the nearest 32-bit integer, halves to the even neighbour; out of range fails.
int32_t roundToEven(float value);
// Integer division truncating toward zero.
int32_t divideTruncating(int32_t dividend, int32_t divisor);

float iconTop(float surfaceHeight);
// The width the caption may take; an icon view holding a picture takes its width and the gap.
float captionRoom(float surfaceWidth, bool iconHasPicture, float iconWidth);
// The width to narrow the caption to, when it is wider than its room.
std::optional<float> narrowedCaptionWidth(float captionWidth, float room);
// With a picture, centred between the icon's right edge and the surface's: the division is not
// rounded. Without, centred on the surface in whole pixels.
float captionLeft(float surfaceWidth, float captionWidth, bool iconHasPicture, float iconWidth, float iconLeft);
float captionTop(float surfaceHeight, float captionHeight);

}  // namespace controls
