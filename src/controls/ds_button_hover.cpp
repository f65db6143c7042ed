/*
 * Tests a point against a rectangle without keeping any state, once in twips and once in pixels.
 */
#include "controls/ds_button_hover.h"

namespace controls {

bool passesMoveGuard(float x, float y, int widthPixels, int heightPixels, float twipsPerPixelX, float twipsPerPixelY) {
    // 200 pixels at 15 twips per pixel let x run up to 3000.
    const float widthTwips = static_cast<float>(widthPixels) * twipsPerPixelX;
    const float heightTwips = static_cast<float>(heightPixels) * twipsPerPixelY;
    return x >= 0.0f && y >= 0.0f && x <= widthTwips && y <= heightTwips;
}

bool pointerInside(int px, int py, double left, double top, double width, double height) {
    const double x = px;
    const double y = py;
    return left <= x && x <= left + width && top <= y && y <= top + height;
}

}  // namespace controls
