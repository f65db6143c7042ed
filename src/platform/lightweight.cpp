/*
 * Keeps the place of a drawn part and has its container's window repaint it when something visible
 * changes. Places come in as twips and are held as fractional pixels; bounds() makes whole pixels
 * of them for painting, hit testing and invalidating alike. The container must outlive its parts,
 * since the destructor still calls it.
 */
#include "platform/lightweight.h"

#include "platform/errors.h"
#include "platform/part_container.h"
#include "platform/screen.h"
#include "platform/window.h"

#include <cmath>
#include <string>

namespace platform {
namespace {

// Not rounded: at 15 twips per pixel, 100 twips become about 6.67 pixels.
float pixelsX(int twips) { return static_cast<float>(twips) / twipsPerPixelX(); }
float pixelsY(int twips) { return static_cast<float>(twips) / twipsPerPixelY(); }

void refuseNegative(const wchar_t* what, float value) {
    if (value < 0.0f) failInvalidValue(std::wstring(what) + L" = " + std::to_wstring(value));
}

}  // namespace

Lightweight::Lightweight(PartContainer& container, const TwipsRect& place, bool visible)
    : container_(container),
      left_(pixelsX(place.left)),
      top_(pixelsY(place.top)),
      width_(pixelsX(place.width)),
      height_(pixelsY(place.height)),
      visible_(visible) {
    container_.addLightweight(*this);
    invalidate();
}

Lightweight::~Lightweight() {
    // Leaves the container before the repaint is asked for, while the place is still known.
    container_.removeLightweight(*this);
    invalidate();
}

void Lightweight::move(float left, float top) { move(left, top, width_, height_); }

void Lightweight::move(float left, float top, float width, float height) {
    refuseNegative(L"Width", width);
    refuseNegative(L"Height", height);
    // Once for the old place, to uncover what lay beneath, and again below for the new one.
    invalidate();
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    invalidate();
}

void Lightweight::setWidth(float width) { move(left_, top_, width, height_); }
void Lightweight::setHeight(float height) { move(left_, top_, width_, height); }

void Lightweight::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    invalidate();
}

RECT Lightweight::bounds() const {
    const LONG left = static_cast<LONG>(std::floor(left_));
    const LONG top = static_cast<LONG>(std::floor(top_));
    // The far edges floor the sum, not the size: left 1.5 and width 2.5 cover pixels 1 to 3, and a
    // part starting at 4.0 joins without a gap.
    return RECT{left, top, static_cast<LONG>(std::floor(left_ + width_)), static_cast<LONG>(std::floor(top_ + height_))};
}

bool Lightweight::contains(POINT p) const {
    const RECT r = bounds();
    // PtInRect leaves out the right and bottom edges, so a part of zero size contains no point.
    return PtInRect(&r, p) != FALSE;
}

void Lightweight::invalidate() const {
    HWND window = container_.partsWindow();
    if (!window) return;
    const RECT r = bounds();
    // Through the runtime's window: one invalidation until its paint, and a refresh of its form
    // paints it at once.
    if (Window* w = Window::fromHandle(window)) w->invalidate(&r);
}

InputLightweight::InputLightweight(PartContainer& container, const TwipsRect& place, bool visible, bool enabled)
    : Lightweight(container, place, visible), enabled_(enabled) {}

void InputLightweight::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    invalidate();
}

}  // namespace platform
