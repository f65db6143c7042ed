#include "platform/win32/geometry.h"

namespace platform {

// Edge by edge: a place that ends where another begins ends on the pixel where that one begins.
RECT toPixels(const TwipsRect& place, Dpi dpi) {
    return RECT{twipsToPixels(place.left, dpi), twipsToPixels(place.top, dpi),
                twipsToPixels(place.left + place.width, dpi), twipsToPixels(place.top + place.height, dpi)};
}

}  // namespace platform
