#pragma once
// Places of forms and controls, in twips as designs give them.
#include <windows.h>

namespace platform {

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The place in pixels at the screen's twips per pixel.
RECT toPixels(const TwipsRect& place);

}  // namespace platform
