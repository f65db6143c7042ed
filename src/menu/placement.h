#pragma once
// Where the popup menu opens and when the pointer has left it: plain arithmetic on screen
// pixels, kept apart from the form.
#include <windows.h>

namespace menu {

// The menu's bottom-right corner lands at (pointer.x, pointer.y - 20), off-screen or not.
POINT menuOrigin(POINT pointer, int width, int height);

// Left, right or above the menu's window rectangle, strictly; below it never counts.
bool pointerLeftMenu(const RECT& menu, POINT pointer);

}  // namespace menu
