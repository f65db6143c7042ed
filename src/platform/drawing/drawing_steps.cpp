#include "platform/drawing/drawing_steps.h"

#include "platform/win32/handles.h"

namespace platform {

void paintBackground(HDC dc, int width, int height, COLORREF color, const PicturePtr& picture) {
    RECT r{0, 0, width, height};
    OwnedGdi brush(CreateSolidBrush(color));
    FillRect(dc, &r, asBrush(brush));
    if (picture) picture->draw(dc, 0, 0);
}

void printLine(HDC dc, const PrintedLine& line, HFONT font) {
    Selected chosen(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, line.color);
    TextOutW(dc, line.x, line.y, line.text.c_str(), static_cast<int>(line.text.size()));
}

void drawSteps(HDC dc, const DrawingSteps& steps, Font& font, Dpi dpi) {
    paintBackground(dc, steps.width, steps.height, steps.backColor, steps.picture);
    for (const PrintedLine& line : steps.lines) {
        font.set(line.font);
        printLine(dc, line, font.handle(dpi));
    }
}

DrawingSteps stepsAt(const DrawingSteps& steps, Dpi dpi, SIZE size, HDC dc, Font& font) {
    DrawingSteps at = steps;
    at.width = size.cx;
    at.height = size.cy;
    int y = 0;
    for (PrintedLine& line : at.lines) {
        line.y = y;
        font.set(line.font);
        y += font.lineHeight(dc, dpi);
    }
    return at;
}

}  // namespace platform
