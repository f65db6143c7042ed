/*
 * Paints a rectangle part inside its bounds(): the fill first when there is one, then the frame,
 * which would otherwise be covered at the edge.
 */
#include "platform/drawn/shape.h"

#include "platform/win32/handles.h"

namespace platform {

Shape::Shape(PartContainer& container, const ShapeDesign& design)
    : Lightweight(container, design.place, design.visible),
      borderColor_(design.borderColor),
      backStyle_(design.backStyle),
      backColor_(design.backColor) {}

void Shape::setBorderColor(Color c) {
    borderColor_ = c;
    invalidate();
}

void Shape::paint(HDC dc) const {
    const RECT r = bounds();
    // Otherwise what the container drew stays visible inside the frame.
    if (backStyle_ == BackStyle::Opaque) {
        OwnedGdi fill(CreateSolidBrush(resolveColor(backColor_)));
        FillRect(dc, &r, asBrush(fill));
    }
    OwnedGdi brush(CreateSolidBrush(resolveColor(borderColor_)));
    FrameRect(dc, &r, asBrush(brush));
}

}  // namespace platform
