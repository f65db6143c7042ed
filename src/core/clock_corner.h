#pragma once
// Where Windows 11 draws its clock on a taskbar that has no window for it: plain arithmetic on
// the screen rectangles of the taskbar window and of its "Start" child.
#include "platform/win32/screen.h"

#include <windows.h>

namespace core {

// The bar that shows: the bottom part of the taskbar window as high as its Start button (the
// window may be taller), or the whole window when there is no usable Start rectangle.
RECT visibleBar(const RECT& tray, const RECT& start);

// The clock's corner at the visible bar's top, beside the show-desktop strip (12 pixels at 96
// dpi) that ends the bar: left of it at the bar's right end, or, on a mirrored (right-to-left)
// bar, right of it at the bar's left end.
POINT clockCorner(const RECT& tray, const RECT& start, platform::Dpi dpi, bool mirrored);

// The top-left corner of a face of `size` placed `offset` pixels (Left, Top) from the clock's
// corner: its right edge Left left of it, on a mirrored bar its left edge Left right of it; its top
// Top below it.
POINT faceAtClockCorner(POINT corner, POINT offset, SIZE size, bool mirrored);

}  // namespace core
