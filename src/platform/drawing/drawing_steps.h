#pragma once
// What a kept drawing holds, told by the steps that made it: a cleared background and the lines
// printed on it. Two equal sets of steps give the same pixels, so drawing them again can be left out.
// The same steps can be taken again at another resolution: the lines one below the other at the
// height of their font there.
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

// The back colour over the whole size, the picture in its natural size at the top-left corner.
void paintBackground(HDC dc, int width, int height, COLORREF color, const PicturePtr& picture);
// A line with a transparent background.
void printLine(HDC dc, const PrintedLine& line, HFONT font);
// The steps taken on `dc`, each line in its own font at `dpi` (`font` is set to each in turn).
void drawSteps(HDC dc, const DrawingSteps& steps, Font& font, Dpi dpi);
// The steps as they go at `dpi` on a surface of `size`: the same background and texts, each line
// from the top one below the one before at its font's height at `dpi` (measured on `dc`, with
// `font` set to each in turn).
DrawingSteps stepsAt(const DrawingSteps& steps, Dpi dpi, SIZE size, HDC dc, Font& font);

}  // namespace platform
