#include "menu/placement.h"

#include <algorithm>

namespace menu {
namespace {

constexpr int kGapToPointer = 20;

// The first place that fits in [low, high) for a length, else the one kept inside.
int firstFitting(int preferred, int other, int length, int low, int high) {
    if (preferred >= low && preferred + length <= high) return preferred;
    if (other >= low && other + length <= high) return other;
    return std::max(low, std::min(other, high - length));
}

}  // namespace

MenuPlace menuPlace(POINT pointer, int width, int height, const RECT& monitor) {
    const int above = pointer.y - kGapToPointer - height;
    const bool fitsAbove = above >= monitor.top;
    const int x = firstFitting(pointer.x - width, pointer.x, width, monitor.left, monitor.right);
    const int below = pointer.y + kGapToPointer;
    const int y = fitsAbove ? above : firstFitting(below, below, height, monitor.top, monitor.bottom);
    return {POINT{x, y}, !fitsAbove};
}

// A freshly opened menu has the pointer on its edge at the pointer's x and beyond its near side:
// it stays.
bool pointerLeftMenu(const RECT& menu, POINT pointer, bool below) {
    if (pointer.x < menu.left || pointer.x > menu.right) return true;
    return below ? pointer.y > menu.bottom : pointer.y < menu.top;
}

}  // namespace menu
