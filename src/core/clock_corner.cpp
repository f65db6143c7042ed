/*
 * Turns taskbar rectangles into a clock corner, and that corner into a face's position, keeping no
 * state between calls.
 */
#include "core/clock_corner.h"

#include <algorithm>

namespace core {
namespace {
constexpr int kShowDesktopStrip = 12;
constexpr int kBaseDpi = 96;
}  // namespace

RECT visibleBar(const RECT& tray, const RECT& start) {
    RECT bar = tray;
    if (IsRectEmpty(&start)) return bar;
    // Only Start's height counts: a tray from 1000 to 1080 with a 48-high Start gives 1032; a
    // taller Start stops at the tray's top.
    bar.top = std::max(tray.top, tray.bottom - (start.bottom - start.top));
    return bar;
}

POINT clockCorner(const RECT& tray, const RECT& start, platform::Dpi dpi, bool mirrored) {
    const RECT bar = visibleBar(tray, start);
    // At 144 dpi the strip is 18 pixels.
    const int strip = MulDiv(kShowDesktopStrip, dpi.dotsPerInch, kBaseDpi);
    return POINT{mirrored ? bar.left + strip : bar.right - strip, bar.top};
}

POINT faceAtClockCorner(POINT corner, POINT offset, SIZE size, bool mirrored) {
    return POINT{mirrored ? corner.x + offset.x : corner.x - offset.x - size.cx, corner.y + offset.y};
}

}  // namespace core
