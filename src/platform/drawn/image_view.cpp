/*
 * Draws a shared picture into the view's bounds; without stretching, the view first takes the
 * picture's size in pixels, both when a picture is set and when the DPI changes.
 */
#include "platform/drawn/image_view.h"

namespace platform {

ImageView::ImageView(PartContainer& container, const ImageViewDesign& design)
    : InputLightweight(container, design.place, design.visible, design.enabled), stretch_(design.stretch) {}

void ImageView::setPicture(PicturePtr picture) {
    picture_ = std::move(picture);
    fitToPicture();
    invalidate();
}

void ImageView::fitToPicture() {
    // With no picture the last extent stays.
    if (!picture_ || stretch_) return;
    const SIZE size = picture_->sizePixels();
    resize(static_cast<float>(size.cx), static_cast<float>(size.cy));
}

void ImageView::onDpiChanged() { fitToPicture(); }

void ImageView::paint(HDC dc) const {
    if (!picture_) return;
    const RECT r = bounds();
    picture_->drawStretched(dc, r.left, r.top, r.right - r.left, r.bottom - r.top);
}

}  // namespace platform
