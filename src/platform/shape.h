#pragma once
// A shape: a rectangle outline one pixel wide along the inside of its place; it takes no input.
#include "platform/color.h"
#include "platform/lightweight.h"

namespace platform {

struct ShapeDesign {
    TwipsRect place;
    Color borderColor = 0;
    bool visible = true;
};

class Shape : public Lightweight {
public:
    Shape(PictureBox& container, const ShapeDesign& design);

    Color borderColor() const { return borderColor_; }
    void setBorderColor(Color c);

    void paint(HDC dc) const override;

private:
    Color borderColor_;
};

}  // namespace platform
