#include "platform/win32/geometry.h"

#include "platform/win32/screen.h"

namespace platform {

// Edge by edge: a place that ends where another begins ends on the pixel where that one begins.
RECT toPixels(const TwipsRect& place) {
    return RECT{twipsToPixelsX(place.left), twipsToPixelsY(place.top), twipsToPixelsX(place.left + place.width),
                twipsToPixelsY(place.top + place.height)};
}

}  // namespace platform
