#pragma once
// An image view: shows its picture stretched to its own extent (nothing at a zero extent).
#include "platform/lightweight.h"
#include "platform/picture.h"

namespace platform {

struct ImageViewDesign {
    TwipsRect place;
    bool visible = true;
    bool enabled = true;
};

class ImageView : public InputLightweight {
public:
    ImageView(PictureBox& container, const ImageViewDesign& design);

    const PicturePtr& picture() const { return picture_; }
    void setPicture(PicturePtr picture);

    void paint(HDC dc) const override;

private:
    PicturePtr picture_;
};

}  // namespace platform
