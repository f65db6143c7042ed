/*
 * Finds the clock's corner from screen rectangles alone, trimming the bar before measuring from
 * its right end.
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
    // Bottom 1080 with a Start 48 high gives 1032; max keeps the result inside the window.
    bar.top = std::max(tray.top, tray.bottom - (start.bottom - start.top));
    return bar;
}

POINT clockCorner(const RECT& tray, const RECT& start, platform::Dpi dpi) {
    const RECT bar = visibleBar(tray, start);
    return POINT{bar.right - MulDiv(kShowDesktopStrip, dpi.dotsPerInch, kBaseDpi), bar.top};
}

}  // namespace core
