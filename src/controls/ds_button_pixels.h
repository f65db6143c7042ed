#pragma once
// The three passes that turn the normal image into the icon images, over the top-left 17 x 17
// pixels, x the outer loop. Images are anything with get(x, y) and set(x, y, colour), as
// GetPixel and SetPixel on a drawing surface; each statement's failure is ignored, so a pixel
// that cannot be read leaves c at the previous read.
#include "controls/ds_button_colors.h"
#include "platform/win32/errors.h"

#include <windows.h>

namespace controls {

constexpr int kProcessedSize = 17;
constexpr int kShadowOffset = 2;

template <typename Step>
void forEachProcessedPixel(Step step) {
    for (int x = 0; x < kProcessedSize; ++x)
        for (int y = 0; y < kProcessedSize; ++y) step(x, y);
}

// `maskColor` is read again for every pixel. Pixels that end equal to the control's back
// colour are transparent: pass 1 gives the mask colour that value, pass 2 draws the shadow of
// every other pixel at (+2, +2) into the hover image, pass 3 copies them into the hover and
// pressed images over the shadow.
template <typename Image, typename MaskColor>
void processIconPixels(Image& normal, Image& hover, Image& pressed, MaskColor maskColor) {
    using platform::ignoreFailure;
    COLORREF c = 0;
    forEachProcessedPixel([&](int x, int y) {
        ignoreFailure([&] { c = normal.get(x, y); });
        ignoreFailure([&] { if (c == maskColor()) normal.set(x, y, kControlBackColor); });
    });
    forEachProcessedPixel([&](int x, int y) {
        ignoreFailure([&] { c = normal.get(x, y); });
        if (c != kControlBackColor)
            ignoreFailure([&] { hover.set(x + kShadowOffset, y + kShadowOffset, kShadowColor); });
    });
    forEachProcessedPixel([&](int x, int y) {
        ignoreFailure([&] { c = normal.get(x, y); });
        if (c != kControlBackColor) {
            ignoreFailure([&] { hover.set(x, y, c); });
            ignoreFailure([&] { pressed.set(x, y, c); });
        }
    });
}

}  // namespace controls
