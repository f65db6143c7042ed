#include "platform/line.h"

#include "platform/handles.h"
#include "platform/screen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {
namespace {

// The place spans both ends and the width of the pen, so a repaint covers the line.
TwipsRect spanOf(const LineDesign& d) {
    const int penX = static_cast<int>(std::ceil(twipsPerPixelX()));
    const int penY = static_cast<int>(std::ceil(twipsPerPixelY()));
    return TwipsRect{std::min(d.x1, d.x2), std::min(d.y1, d.y2), std::abs(d.x2 - d.x1) + penX,
                     std::abs(d.y2 - d.y1) + penY};
}

bool risingOf(const LineDesign& d) { return (d.x2 - d.x1) * (d.y2 - d.y1) < 0; }

LONG pixel(float v) { return static_cast<LONG>(std::floor(v)); }

}  // namespace

Line::Line(PartContainer& container, const LineDesign& design)
    : Lightweight(container, spanOf(design), design.visible),
      borderColor_(design.borderColor),
      rising_(risingOf(design)) {}

// The ends of the line are the opposite corners of its place, less the pen.
POINT Line::from() const {
    const LONG bottom = pixel(top() + height()) - 1;
    return POINT{pixel(left()), rising_ ? bottom : pixel(top())};
}

POINT Line::to() const {
    const LONG bottom = pixel(top() + height()) - 1;
    return POINT{pixel(left() + width()) - 1, rising_ ? pixel(top()) : bottom};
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
