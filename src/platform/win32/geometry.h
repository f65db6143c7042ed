#pragma once
// Places of forms and controls, in twips as designs give them.
#include "platform/win32/screen.h"

#include <windows.h>

namespace platform {

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The place in pixels at a resolution, by the one rule (screen.h).
RECT toPixels(const TwipsRect& place, Dpi dpi);

}  // namespace platform
