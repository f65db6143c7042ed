#pragma once
// Where the popup menu opens and when the pointer has left it: plain arithmetic on screen
// pixels, kept apart from the form.
#include <windows.h>

namespace menu {

struct MenuPlace {
    POINT origin;
    // Opened below the pointer, where the monitor leaves no room above it (a taskbar at the top).
    bool below;
};

// The menu's bottom-right corner lands at (pointer.x, pointer.y - 20) when the whole menu fits
// on the pointer's monitor there. With no room above, its top goes 20 below the pointer; with
// none on the left, its left edge goes to the pointer's x; where neither way fits, it is kept
// inside the monitor.
MenuPlace menuPlace(POINT pointer, int width, int height, const RECT& monitor);

// Left or right of the menu's window rectangle, or beyond its side away from the pointer (above
// it, or below a menu opened below), strictly; the pointer's own side never counts.
bool pointerLeftMenu(const RECT& menu, POINT pointer, bool below);

}  // namespace menu
