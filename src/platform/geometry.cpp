/*
 * Turns a twips place into pixels; sizes convert apart from the corner, so equal sizes stay equal
 * anywhere.
 */
#include "platform/geometry.h"

#include "platform/screen.h"

namespace platform {

RECT toPixels(const TwipsRect& place) {
    const int left = twipsToPixelsX(place.left);
    const int top = twipsToPixelsY(place.top);
    return RECT{left, top, left + twipsToPixelsX(place.width), top + twipsToPixelsY(place.height)};
}

}  // namespace platform
