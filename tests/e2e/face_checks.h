#pragma once
// What the end-to-end tests look at on a running clock face.
#include "skin/skin_record.h"

#include <windows.h>

namespace testing_support {

// Yellow bold Arial on dark blue, 120 x 40 pixels at (100, 80), in twips at the screen's
// resolution.
skin::SkinRecord e2eLook();

// A window's rectangle in its parent's client coordinates.
RECT placeInParent(HWND hwnd);

struct Colours {
    int background = 0;
    int text = 0;
    int other = 0;
};

// Pixels of a screen rectangle: the face's background, near its text colour, or neither.
Colours sample(const RECT& r, COLORREF background, COLORREF text);

}  // namespace testing_support
