#include "support/taskbar_layouts.h"

namespace testing_support {
namespace {

constexpr int kBaseDpi = 96;

// A span along the bar and across it, as a rectangle of the bar's orientation.
RECT span(bool upright, int from, int to, int acrossFrom, int acrossTo) {
    return upright ? RECT{acrossFrom, from, acrossTo, to} : RECT{from, acrossFrom, to, acrossTo};
}

}  // namespace

// From taskbars.md: Windows 10 on three edges and mirrored as on Arabic or Hebrew Windows, Windows
// 11's trees before and after the 2023 move of the tray into the taskbar's own drawing, the latter
// mirrored too, and a bar of another program.
const std::vector<TaskbarLayout>& taskbarLayouts() {
    using T = TaskbarTree;
    using E = TaskbarEdge;
    static const std::vector<TaskbarLayout> rows{
        {"windows10-bottom", T::Classic, E::Bottom, 40, 40, 200, 75, 5},
        {"windows10-top", T::Classic, E::Top, 40, 40, 200, 75, 5},
        {"windows10-left", T::Classic, E::Left, 62, 62, 200, 60, 5},
        {"windows10-rtl", T::Classic, E::Bottom, 40, 40, 200, 75, 5, true},
        {"windows11-21h2", T::Windows11, E::Bottom, 48, 48, 260, 0, 12},
        {"windows11-22h2", T::Windows11, E::Bottom, 72, 48, 0, 0, 12},
        {"windows11-rtl", T::Windows11, E::Bottom, 72, 48, 0, 0, 12, true},
        {"decoy", T::Decoy, E::Top, 30, 0, 0, 0, 0},
    };
    return rows;
}

const TaskbarLayout* taskbarLayout(const std::string& name) {
    for (const TaskbarLayout& l : taskbarLayouts())
        if (name == l.name) return &l;
    return nullptr;
}

TaskbarPlaces taskbarPlaces(const TaskbarLayout& l, const RECT& m, int dpi) {
    const auto s = [dpi](int pixels) { return MulDiv(pixels, dpi, kBaseDpi); };
    const bool upright = l.edge == TaskbarEdge::Left;
    const int window = s(l.window);
    TaskbarPlaces p{};
    switch (l.edge) {
        case TaskbarEdge::Bottom: p.tray = RECT{m.left, m.bottom - window, m.right, m.bottom}; break;
        case TaskbarEdge::Top: p.tray = RECT{m.left, m.top, m.right, m.top + window}; break;
        case TaskbarEdge::Left: p.tray = RECT{m.left, m.top, m.left + window, m.bottom}; break;
    }
    if (l.tree == TaskbarTree::Decoy) return p;
    const int length = upright ? m.bottom - m.top : m.right - m.left;
    const int bar = s(l.bar), area = s(l.area), clock = s(l.clock), strip = s(l.showDesktop);
    // The visible bar is the part of the window next to the screen's edge.
    const int across = l.edge == TaskbarEdge::Top ? 0 : window - bar;
    p.start = span(upright, 0, s(48), across, across + bar);
    if (area > 0) p.area = span(upright, length - area, length, across, across + bar);
    if (l.tree == TaskbarTree::Classic) {
        p.clock = span(upright, area - strip - clock, area - strip, 0, bar);
        p.showDesktop = span(upright, area - strip, area, 0, bar);
    }
    return p;
}

}  // namespace testing_support
