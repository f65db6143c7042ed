#pragma once
// An image view: shows its picture stretched to its own extent (nothing at a zero extent), or,
// without stretching, in its natural size, taking that size whenever a picture is set.
#include "platform/drawing/picture.h"
#include "platform/runtime/lightweight.h"

namespace platform {

struct ImageViewDesign {
    TwipsRect place;
    bool visible = true;
    bool enabled = true;
    bool stretch = true;
};

class ImageView : public InputLightweight {
public:
    ImageView(PartContainer& container, const ImageViewDesign& design);

    const PicturePtr& picture() const { return picture_; }
    void setPicture(PicturePtr picture);

    void paint(HDC dc) const override;

protected:
    void onDpiChanged() override;

private:
    void fitToPicture();

    PicturePtr picture_;
    bool stretch_;
};

}  // namespace platform
