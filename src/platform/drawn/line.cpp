#include "platform/drawn/line.h"

#include "platform/win32/handles.h"

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

// The place spans both ends; one pixel more for the pen, so a repaint covers the line.
TwipsRect spanOf(const LineDesign& d) {
    return TwipsRect{std::min(d.x1, d.x2), std::min(d.y1, d.y2), std::abs(d.x2 - d.x1), std::abs(d.y2 - d.y1)};
}
constexpr double kPenPixels = 1.0;

bool risingOf(const LineDesign& d) { return (d.x2 - d.x1) * (d.y2 - d.y1) < 0; }

}  // namespace

Line::Line(PartContainer& container, const LineDesign& design)
    : Lightweight(container, spanOf(design), design.visible, kPenPixels),
      borderColor_(design.borderColor),
      rising_(risingOf(design)) {}

// The ends of the line are the opposite corners of its place, less the pen.
POINT Line::from() const {
    const RECT r = bounds();
    return POINT{r.left, rising_ ? r.bottom - 1 : r.top};
}

POINT Line::to() const {
    const RECT r = bounds();
    return POINT{r.right - 1, rising_ ? r.top : r.bottom - 1};
}

void Line::paint(HDC dc) const {
    OwnedGdi pen(CreatePen(PS_SOLID, 1, resolveColor(borderColor_)));
    Selected into(dc, pen.get());
    const POINT a = from();
    const POINT b = to();
    MoveToEx(dc, a.x, a.y, nullptr);
    LineTo(dc, b.x, b.y);
}

}  // namespace platform
