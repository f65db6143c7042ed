#pragma once
// Fixture pictures made pixel by pixel, and a look at a picture's pixels.
#include "platform/drawing/picture.h"

#include <windows.h>

#include <functional>

namespace testing_support {

// A bitmap picture whose pixel (x, y) is colourAt(x, y), 0x00BBGGRR.
platform::PicturePtr pictureOf(int width, int height, const std::function<COLORREF(int x, int y)>& colourAt);
platform::PicturePtr solidPicture(int width, int height, COLORREF colour);

// A pixel of the picture drawn at its natural size.
COLORREF pixelOf(const platform::PicturePtr& picture, int x, int y);

}  // namespace testing_support
