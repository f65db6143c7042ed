/*
 * Draws a picture over the part's whole bounds() and asks for a repaint when it is replaced.
 */
#include "platform/image_view.h"

namespace platform {

ImageView::ImageView(PictureBox& container, const ImageViewDesign& design)
    : InputLightweight(container, design.place, design.visible, design.enabled) {}

void ImageView::setPicture(PicturePtr picture) {
    picture_ = std::move(picture);
    invalidate();
}

void ImageView::paint(HDC dc) const {
    // Without a picture the container shows through.
    if (!picture_) return;
    const RECT r = bounds();
    picture_->drawStretched(dc, r.left, r.top, r.right - r.left, r.bottom - r.top);
}

}  // namespace platform
