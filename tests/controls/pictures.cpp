/*
 * Makes bitmap pictures from a colour function and reads single pixels back by drawing the picture
 * on a fresh surface, so tests compare what is painted.
 */
#include "pictures.h"

#include "platform/drawing/surface.h"
#include "platform/win32/handles.h"

namespace testing_support {

platform::PicturePtr pictureOf(int width, int height, const std::function<COLORREF(int x, int y)>& colourAt) {
    platform::Surface surface(width, height, 0);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) SetPixel(surface.dc(), x, y, colourAt(x, y));
    // The picture is made from a copy, as the surface goes when the function returns.
    return platform::Picture::fromBitmap(surface.copyBitmap());
}

platform::PicturePtr solidPicture(int width, int height, COLORREF colour) {
    return pictureOf(width, height, [colour](int, int) { return colour; });
}

COLORREF pixelOf(const platform::PicturePtr& picture, int x, int y) {
    // The picture must not be null. A point outside it makes GetPixel return CLR_INVALID, which
    // equals no 0x00BBGGRR colour.
    const SIZE size = picture->sizePixels();
    platform::Surface surface(size.cx, size.cy, 0);
    picture->draw(surface.dc(), 0, 0);
    return GetPixel(surface.dc(), x, y);
}

}  // namespace testing_support
