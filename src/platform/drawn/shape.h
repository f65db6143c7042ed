#pragma once
// A shape: a rectangle outline one pixel wide along the inside of its place, filled with its
// back colour when opaque; it takes no input.
#include "platform/drawn/label.h"
#include "platform/runtime/lightweight.h"
#include "platform/win32/color.h"

namespace platform {

struct ShapeDesign {
    TwipsRect place;
    Color borderColor = 0;
    bool visible = true;
    BackStyle backStyle = BackStyle::Transparent;
    Color backColor = systemColor(COLOR_WINDOW);
};

class Shape : public Lightweight {
public:
    Shape(PartContainer& container, const ShapeDesign& design);

    Color borderColor() const { return borderColor_; }
    void setBorderColor(Color c);

    void paint(HDC dc) const override;

private:
    Color borderColor_;
    BackStyle backStyle_;
    Color backColor_;
};

}  // namespace platform
