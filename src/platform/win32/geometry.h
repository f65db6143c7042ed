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

// The place in pixels by the screen's rule (screen.h).
RECT toPixels(const TwipsRect& place);

}  // namespace platform
