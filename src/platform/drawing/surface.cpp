/*
 * Keeps a 32-bit DIB section selected in a memory DC, so what is drawn through dc() stays there to
 * be copied from. The constructor, resize and copyBitmap all get their bitmaps from makeBitmap.
 * GDI lets a bitmap be selected into one DC at a time, so resize and copyBitmap fill the new one
 * through a scratch DC.
 */
#include "platform/drawing/surface.h"

#include "platform/win32/errors.h"

#include <algorithm>

namespace platform {

OwnedGdi Surface::makeBitmap(HDC dc, int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = std::max(width, 1);
    // A negative height puts the top row first. A zero extent becomes one pixel, as a DIB section
    // cannot be empty, while width_ and height_ keep the 0.
    info.bmiHeader.biHeight = -std::max(height, 1);
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    OwnedGdi bitmap(CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap) throw Error(L"Не хватает памяти для поверхности рисования.");
    return bitmap;
}

Surface::Surface(int width, int height, COLORREF fill)
    : dc_(CreateCompatibleDC(nullptr)), width_(width), height_(height) {
    if (!dc_) throw Error(L"Не удалось создать поверхность рисования.");
    bitmap_ = makeBitmap(dc_.get(), width, height);
    original_ = SelectObject(dc_.get(), bitmap_.get());
    this->fill(fill);
}

Surface::~Surface() {
    if (dc_) SelectObject(dc_.get(), original_);
}

void Surface::fill(COLORREF colour) {
    RECT r{0, 0, std::max(width_, 1), std::max(height_, 1)};
    OwnedGdi brush(CreateSolidBrush(colour));
    FillRect(dc_.get(), &r, asBrush(brush));
}

void Surface::resize(int width, int height, COLORREF fill) {
    if (width == width_ && height == height_) return;
    // Made before anything changes: if it throws, the old drawing and size stand.
    OwnedGdi bigger = makeBitmap(dc_.get(), width, height);
    OwnedDc scratch(CreateCompatibleDC(dc_.get()));
    {
        Selected into(scratch.get(), bigger.get());
        RECT all{0, 0, std::max(width, 1), std::max(height, 1)};
        OwnedGdi brush(CreateSolidBrush(fill));
        FillRect(scratch.get(), &all, asBrush(brush));
        // Going from 100 x 50 to 80 x 70 copies 80 x 50 pixels; the 20 rows below keep the fill.
        BitBlt(scratch.get(), 0, 0, std::min(width, width_), std::min(height, height_), dc_.get(), 0, 0, SRCCOPY);
    }
    SelectObject(dc_.get(), bigger.get());
    bitmap_ = std::move(bigger);
    width_ = width;
    height_ = height;
}

HBITMAP Surface::copyBitmap() const {
    OwnedGdi copy = makeBitmap(dc_.get(), width_, height_);
    OwnedDc scratch(CreateCompatibleDC(dc_.get()));
    {
        Selected into(scratch.get(), copy.get());
        BitBlt(scratch.get(), 0, 0, width_, height_, dc_.get(), 0, 0, SRCCOPY);
    }
    return static_cast<HBITMAP>(copy.release());
}

}  // namespace platform
