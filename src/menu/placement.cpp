#include "menu/placement.h"

namespace menu {
namespace {

constexpr int kGapAbovePointer = 20;

}  // namespace

POINT menuOrigin(POINT pointer, int width, int height) {
    return POINT{pointer.x - width, pointer.y - height - kGapAbovePointer};
}

// A freshly opened menu has the pointer exactly at its right edge and below it: it stays.
bool pointerLeftMenu(const RECT& menu, POINT pointer) {
    return pointer.x < menu.left || pointer.x > menu.right || pointer.y < menu.top;
}

}  // namespace menu
