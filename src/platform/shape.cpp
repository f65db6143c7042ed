/*
 * Draws a rectangle frame whose colour is resolved at each paint, so a system colour follows the
 * current settings; changing the colour requests a repaint.
 */
#include "platform/shape.h"

#include "platform/handles.h"

namespace platform {

Shape::Shape(PictureBox& container, const ShapeDesign& design)
    : Lightweight(container, design.place, design.visible), borderColor_(design.borderColor) {}

void Shape::setBorderColor(Color c) {
    borderColor_ = c;
    invalidate();
}

void Shape::paint(HDC dc) const {
    const RECT r = bounds();
    OwnedGdi brush(CreateSolidBrush(resolveColor(borderColor_)));
    FrameRect(dc, &r, asBrush(brush));
}

}  // namespace platform
