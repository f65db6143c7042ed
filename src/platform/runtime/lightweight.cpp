#include "platform/runtime/lightweight.h"

#include "platform/runtime/part_container.h"
#include "platform/runtime/window.h"
#include "platform/win32/errors.h"
#include "platform/win32/screen.h"

#include <string>

namespace platform {
namespace {

void refuseNegative(const wchar_t* what, float value) {
    if (value < 0.0f) failInvalidValue(std::wstring(what) + L" = " + std::to_wstring(value));
}

}  // namespace

PixelEdges pixelEdgesOf(const TwipsRect& place) {
    return PixelEdges{twipsAsPixelsX(place.left), twipsAsPixelsY(place.top), twipsAsPixelsX(place.left + place.width),
                      twipsAsPixelsY(place.top + place.height)};
}

Lightweight::Lightweight(PartContainer& container, const TwipsRect& place, bool visible)
    : Lightweight(container, pixelEdgesOf(place), visible) {}

Lightweight::Lightweight(PartContainer& container, const PixelEdges& place, bool visible)
    : container_(container),
      left_(place.left),
      top_(place.top),
      right_(place.right),
      bottom_(place.bottom),
      visible_(visible) {
    container_.addLightweight(*this);
    invalidate();
}

Lightweight::~Lightweight() {
    container_.removeLightweight(*this);
    invalidate();
}

void Lightweight::move(float left, float top) {
    place(PixelEdges{left, top, left + (right_ - left_), top + (bottom_ - top_)});
}

void Lightweight::move(float left, float top, float width, float height) {
    refuseNegative(L"Width", width);
    refuseNegative(L"Height", height);
    place(PixelEdges{left, top, static_cast<double>(left) + width, static_cast<double>(top) + height});
}

void Lightweight::setWidth(float width) {
    refuseNegative(L"Width", width);
    place(PixelEdges{left_, top_, left_ + width, bottom_});
}

void Lightweight::setHeight(float height) {
    refuseNegative(L"Height", height);
    place(PixelEdges{left_, top_, right_, top_ + height});
}

void Lightweight::place(const PixelEdges& edges) {
    invalidate();
    left_ = edges.left;
    top_ = edges.top;
    right_ = edges.right;
    bottom_ = edges.bottom;
    invalidate();
}

void Lightweight::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    invalidate();
}

RECT Lightweight::bounds() const {
    return RECT{nearestPixel(left_), nearestPixel(top_), nearestPixel(right_), nearestPixel(bottom_)};
}

bool Lightweight::contains(POINT p) const {
    const RECT r = bounds();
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
