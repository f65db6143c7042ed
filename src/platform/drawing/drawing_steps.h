#pragma once
// What a kept drawing holds, told by the steps that made it: a cleared background and the lines
// printed on it. Two equal sets of steps give the same pixels, so drawing them again can be left out.
#include "platform/drawing/font.h"
#include "platform/drawing/picture.h"

#include <string>
#include <vector>

namespace platform {

struct PrintedLine {
    std::wstring text;
    int x = 0;
    int y = 0;
    COLORREF color = 0;
    FontSpec font;

    bool operator==(const PrintedLine&) const = default;
};

struct DrawingSteps {
    int width = 0;
    int height = 0;
    COLORREF backColor = 0;
    // The same picture object: it is never changed once made.
    PicturePtr picture;
    std::vector<PrintedLine> lines;

    bool operator==(const DrawingSteps&) const = default;
};

}  // namespace platform
