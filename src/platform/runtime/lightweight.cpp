/*
 * Keeps the place of a drawn part in its container and asks for a repaint when its place,
 * visibility or enabled state changes. Edges are held as fractional pixels and rounded only in
 * bounds(), which hit tests and invalidation share. A part registers with its container when
 * constructed and leaves it when destroyed, so the container must outlive it.
 */
#include "platform/runtime/lightweight.h"

#include "platform/runtime/part_container.h"
#include "platform/runtime/window.h"
#include "platform/win32/errors.h"

#include <string>

namespace platform {
namespace {

void refuseNegative(const wchar_t* what, float value) {
    if (value < 0.0f) failInvalidValue(std::wstring(what) + L" = " + std::to_wstring(value));
}

// A place in twips at a resolution, each edge exact.
PixelEdges pixelEdgesOf(const TwipsRect& place, Dpi dpi) {
    // The right edge is converted from left + width, not built from a converted width, so parts
    // that touch in twips get the very same edge in pixels.
    return PixelEdges{twipsAsPixels(place.left, dpi), twipsAsPixels(place.top, dpi),
                      twipsAsPixels(place.left + place.width, dpi), twipsAsPixels(place.top + place.height, dpi)};
}

}  // namespace

Lightweight::Lightweight(PartContainer& container, const TwipsRect& place, bool visible)
    : Lightweight(container, place, visible, 0.0) {}

Lightweight::Lightweight(PartContainer& container, const TwipsRect& place, bool visible, double reach)
    : container_(container), design_(place), reach_(reach), visible_(visible) {
    // Set directly, not through place(), which would first invalidate edges that hold no value
    // yet.
    const PixelEdges edges = designEdges(container_.partsDpi());
    left_ = edges.left;
    top_ = edges.top;
    right_ = edges.right;
    bottom_ = edges.bottom;
    container_.addLightweight(*this);
    invalidate();
}

PixelEdges Lightweight::designEdges(Dpi dpi) const {
    // Reads design_ unchecked, so callers must know it is set. The reach is added after the
    // conversion and stays the same number of pixels at any resolution.
    PixelEdges edges = pixelEdgesOf(*design_, dpi);
    edges.right += reach_;
    edges.bottom += reach_;
    return edges;
}

Dpi Lightweight::dpi() const { return container_.partsDpi(); }

void Lightweight::relayOut(Dpi dpi) {
    if (design_) place(designEdges(dpi));
    onDpiChanged();
}

void Lightweight::resize(float width, float height) {
    // design_ stays, so the next relayOut starts from the design's size again before onDpiChanged
    // can fit the content.
    place(PixelEdges{left_, top_, left_ + width, top_ + height});
}

Lightweight::~Lightweight() {
    container_.removeLightweight(*this);
    invalidate();
}

void Lightweight::move(float left, float top) {
    design_.reset();
    place(PixelEdges{left, top, left + (right_ - left_), top + (bottom_ - top_)});
}

void Lightweight::move(float left, float top, float width, float height) {
    refuseNegative(L"Width", width);
    refuseNegative(L"Height", height);
    design_.reset();
    place(PixelEdges{left, top, static_cast<double>(left) + width, static_cast<double>(top) + height});
}

void Lightweight::setWidth(float width) {
    refuseNegative(L"Width", width);
    design_.reset();
    place(PixelEdges{left_, top_, left_ + width, bottom_});
}

void Lightweight::setHeight(float height) {
    refuseNegative(L"Height", height);
    design_.reset();
    place(PixelEdges{left_, top_, right_, top_ + height});
}

void Lightweight::place(const PixelEdges& edges) {
    // Once with the old edges, to repaint what the part uncovers, and again below with the new
    // ones.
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
    // Each edge is rounded by itself, so the pixel width depends on the place: a width of 10.2
    // covers 10 pixels from 0.0 but 11 from 0.4, where the right edge is 10.6.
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
