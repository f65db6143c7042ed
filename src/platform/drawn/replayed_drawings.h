#pragma once
// A kept drawing taken again from its steps at other resolutions and sizes: one surface for each
// resolution and size asked for, drawn again only when the steps it was drawn from change. What
// shows a box elsewhere at another resolution shares the one drawing made there.
#include "platform/drawing/drawing_steps.h"
#include "platform/drawing/font.h"
#include "platform/drawing/surface.h"

#include <memory>
#include <vector>

namespace platform {

class ReplayedDrawings {
public:
    struct Key {
        Dpi dpi;
        SIZE size;
        bool operator==(const Key& o) const { return dpi == o.dpi && size.cx == o.size.cx && size.cy == o.size.cy; }
    };

    // `steps` drawn at `where`.
    const Surface& at(const DrawingSteps& steps, const Key& where);
    // Forgets every drawing of a resolution and size not among `wanted`.
    void keepOnly(const std::vector<Key>& wanted);
    // How many times steps were drawn, in all.
    int draws() const { return draws_; }

private:
    struct Drawing {
        Key key;
        DrawingSteps steps;
        std::unique_ptr<Surface> surface;
        Font font;  // made at the drawing's resolution once, not anew for each
    };

    std::vector<Drawing> drawings_;
    int draws_ = 0;
};

}  // namespace platform
