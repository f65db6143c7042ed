#include "platform/drawn/replayed_drawings.h"

#include <algorithm>

namespace platform {

const Surface& ReplayedDrawings::at(const DrawingSteps& steps, const Key& where) {
    auto found = std::find_if(drawings_.begin(), drawings_.end(), [&](const Drawing& d) { return d.key == where; });
    if (found == drawings_.end()) {
        drawings_.push_back({where, {}, std::make_unique<Surface>(where.size.cx, where.size.cy, steps.backColor), Font{}});
        found = drawings_.end() - 1;
        found->steps.width = -1;  // nothing drawn yet
    }
    DrawingSteps wanted = stepsAt(steps, where.dpi, where.size, found->surface->dc(), found->font);
    if (wanted != found->steps) {
        drawSteps(found->surface->dc(), wanted, found->font, where.dpi);
        found->steps = std::move(wanted);
        ++draws_;
    }
    return *found->surface;
}

void ReplayedDrawings::keepOnly(const std::vector<Key>& wanted) {
    std::erase_if(drawings_, [&](const Drawing& d) { return std::find(wanted.begin(), wanted.end(), d.key) == wanted.end(); });
}

}  // namespace platform
