#pragma once
// What a face shows, read from its pixels: where the text's ink lies, whether every other pixel
// is the back colour, and the ink a line of text has at a resolution when plain GDI draws it.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

namespace testing_support {

// The rectangle around the pixels of `pixels` (row by row, `width` a row) that are not `back`,
// outside `besides`; empty when there are none.
inline RECT inkOf(const std::vector<COLORREF>& pixels, int width, COLORREF back, const RECT& besides = {}) {
    RECT ink{width, static_cast<LONG>(pixels.size()), 0, 0};
    for (size_t i = 0; i < pixels.size(); ++i) {
        const POINT p{static_cast<LONG>(i % width), static_cast<LONG>(i / width)};
        if (pixels[i] == back || PtInRect(&besides, p)) continue;
        ink.left = std::min(ink.left, p.x);
        ink.top = std::min(ink.top, p.y);
        ink.right = std::max(ink.right, p.x + 1);
        ink.bottom = std::max(ink.bottom, p.y + 1);
    }
    if (ink.right == 0) return RECT{};
    return ink;
}

// How many pixels outside `ink` and `besides` are not `back`: pixels left unpainted, or painted wrong.
inline int strayPixels(const std::vector<COLORREF>& pixels, int width, COLORREF back, const RECT& ink,
                       const RECT& besides = {}) {
    int stray = 0;
    for (size_t i = 0; i < pixels.size(); ++i) {
        const POINT p{static_cast<LONG>(i % width), static_cast<LONG>(i / width)};
        stray += pixels[i] != back && !PtInRect(&ink, p) && !PtInRect(&besides, p);
    }
    return stray;
}

// The ink of `text` in a font of `points` at `dpi`, drawn by GDI on a bitmap of its own at the top-left corner.
inline RECT referenceInk(const std::wstring& text, const wchar_t* face, float points, bool bold, int dpi) {
    const int width = 400;
    const int height = 200;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    RECT all{0, 0, width, height};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    LOGFONTW lf{};
    lf.lfHeight = -static_cast<LONG>(points * dpi / 72.0f + 0.5f);
    lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    lstrcpynW(lf.lfFaceName, face, LF_FACESIZE);
    HFONT font = CreateFontIndirectW(&lf);
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0xFF, 0xFF, 0xFF));
    TextOutW(dc, 0, 0, text.c_str(), static_cast<int>(text.size()));
    std::vector<COLORREF> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.push_back(GetPixel(dc, x, y));
    SelectObject(dc, oldFont);
    DeleteObject(font);
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return inkOf(pixels, width, RGB(0, 0, 0));
}

}  // namespace testing_support
