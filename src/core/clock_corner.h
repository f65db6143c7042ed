#pragma once
// Where Windows 11 draws its clock on a taskbar that has no window for it: plain arithmetic on
// the screen rectangles of the taskbar window and of its "Start" child.
#include "platform/win32/screen.h"

#include <windows.h>

namespace core {

// The bar that shows: the bottom part of the taskbar window as high as its Start button (the
// window may be taller), or the whole window when there is no usable Start rectangle.
RECT visibleBar(const RECT& tray, const RECT& start);

// The clock's top-right corner: the visible bar's top, left of the show-desktop strip that ends
// the bar (12 pixels at 96 dpi).
POINT clockCorner(const RECT& tray, const RECT& start, platform::Dpi dpi);

}  // namespace core
