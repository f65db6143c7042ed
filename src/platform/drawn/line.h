#pragma once
// A line: one pixel wide from one end to the other (the far end's pixel left out, as GDI draws
// lines); it takes no input.
#include "platform/runtime/lightweight.h"
#include "platform/win32/color.h"

namespace platform {

struct LineDesign {
    // Ends in twips, in the container's space.
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    Color borderColor = systemColor(COLOR_WINDOWTEXT);
    bool visible = true;
};

class Line : public Lightweight {
public:
    Line(PartContainer& container, const LineDesign& design);

    // The ends, pixels.
    POINT from() const;
    POINT to() const;

    void paint(HDC dc) const override;

private:
    Color borderColor_;
    bool rising_;  // from the bottom-left to the top-right end of its place
};

}  // namespace platform
