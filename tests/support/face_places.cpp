#include "support/face_places.h"

#include "support/windows.h"

namespace testing_support {
namespace {

int px(int twips, platform::Dpi dpi) { return platform::twipsToPixels(twips, dpi); }

testing::AssertionResult sized(const RECT& r, const skin::SkinRecord& look, platform::Dpi dpi) {
    const SIZE size{px(look.Width, dpi), px(look.Height, dpi)};
    if (r.right - r.left == size.cx && r.bottom - r.top == size.cy) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "a face of " << r.right - r.left << " x " << r.bottom - r.top << ", not "
                                       << size.cx << " x " << size.cy;
}

// `bar`: the pixels at 96 dpi the bar shows above the window's bottom; 0, the whole window.
testing::AssertionResult overTheCorner(HWND face, HWND tray, const skin::SkinRecord& look, int bar, bool mirrored,
                                       platform::Dpi dpi) {
    if (!face) return testing::AssertionFailure() << "no face";
    if (GetAncestor(face, GA_PARENT) != GetDesktopWindow()) return testing::AssertionFailure() << "not top-level";
    if (!topmost(face)) return testing::AssertionFailure() << "not topmost";
    const RECT r = screenRect(face);
    if (auto size = sized(r, look, dpi); !size) return size;
    const RECT t = screenRect(tray);
    const int strip = MulDiv(kStandInShowDesktopStrip, dpi.dotsPerInch, 96);
    const int corner = mirrored ? t.left + strip : t.right - strip;
    const int edge = mirrored ? r.left : r.right;
    const int expected = mirrored ? corner + px(look.Left, dpi) : corner - px(look.Left, dpi);
    const int barTop = bar ? t.bottom - MulDiv(bar, dpi.dotsPerInch, 96) : t.top;
    const int top = barTop + px(look.Top, dpi);
    if (edge == expected && r.top == top) return testing::AssertionSuccess();
    return testing::AssertionFailure() << (mirrored ? "left" : "right") << " edge " << edge << ", not " << expected
                                       << " (the corner " << corner << "); top " << r.top << ", not " << top
                                       << " (the bar's top " << barTop << ")";
}

}  // namespace

testing::AssertionResult floatsOverTheCorner(HWND face, HWND tray, const skin::SkinRecord& look, platform::Dpi dpi) {
    return overTheCorner(face, tray, look, 0, false, dpi);
}

testing::AssertionResult floatsOverTheCorner(HWND face, HWND tray, const skin::SkinRecord& look,
                                             const TaskbarLayout& layout) {
    return overTheCorner(face, tray, look, layout.bar, layout.mirrored, runDpi());
}

testing::AssertionResult inTheClock(HWND face, HWND clock, const skin::SkinRecord& look, platform::Dpi dpi) {
    if (!face) return testing::AssertionFailure() << "no face";
    if (!clock || GetAncestor(face, GA_PARENT) != clock) return testing::AssertionFailure() << "not in the clock";
    const RECT in = placeInParent(face);
    if (auto size = sized(in, look, dpi); !size) return size;
    const POINT at{px(look.Left, dpi), px(look.Top, dpi)};
    if (in.left == at.x && in.top == at.y) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "in the clock at " << in.left << ", " << in.top << ", not " << at.x << ", "
                                       << at.y;
}

}  // namespace testing_support
