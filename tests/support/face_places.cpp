#include "support/face_places.h"

#include "support/twips.h"
#include "support/windows.h"

namespace testing_support {
namespace {

// The show-desktop strip that ends the stand-in's Windows 11 bar, pixels at 96 dpi.
constexpr int kShowDesktopStrip = 12;

int px(int twips) { return platform::twipsToPixels(twips, runDpi()); }

testing::AssertionResult sized(const RECT& r, const skin::SkinRecord& look) {
    if (r.right - r.left == px(look.Width) && r.bottom - r.top == px(look.Height)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "a face of " << r.right - r.left << " x " << r.bottom - r.top << ", not "
                                       << px(look.Width) << " x " << px(look.Height);
}

// `bar`: the pixels at 96 dpi the bar shows above the window's bottom; 0, the whole window.
testing::AssertionResult overTheCorner(HWND face, HWND tray, const skin::SkinRecord& look, int bar, bool mirrored) {
    if (!face) return testing::AssertionFailure() << "no face";
    if (GetAncestor(face, GA_PARENT) != GetDesktopWindow()) return testing::AssertionFailure() << "not top-level";
    if (!topmost(face)) return testing::AssertionFailure() << "not topmost";
    const RECT r = screenRect(face);
    if (auto size = sized(r, look); !size) return size;
    const int dpi = runDpi().dotsPerInch;
    const RECT t = screenRect(tray);
    const int strip = MulDiv(kShowDesktopStrip, dpi, 96);
    const int corner = mirrored ? t.left + strip : t.right - strip;
    const int edge = mirrored ? r.left : r.right;
    const int expected = mirrored ? corner + px(look.Left) : corner - px(look.Left);
    const int barTop = bar ? t.bottom - MulDiv(bar, dpi, 96) : t.top;
    if (edge == expected && r.top == barTop + px(look.Top)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << (mirrored ? "left" : "right") << " edge " << edge << ", not " << expected
                                       << " (the corner " << corner << "); top " << r.top << ", not "
                                       << barTop + px(look.Top) << " (the bar's top " << barTop << ")";
}

}  // namespace

testing::AssertionResult floatsOverTheCorner(HWND face, HWND tray, const skin::SkinRecord& look) {
    return overTheCorner(face, tray, look, 0, false);
}

testing::AssertionResult floatsOverTheCorner(HWND face, HWND tray, const skin::SkinRecord& look,
                                             const TaskbarLayout& layout) {
    return overTheCorner(face, tray, look, layout.bar, layout.mirrored);
}

testing::AssertionResult inTheClock(HWND face, HWND clock, const skin::SkinRecord& look) {
    if (!face) return testing::AssertionFailure() << "no face";
    if (!clock || GetAncestor(face, GA_PARENT) != clock) return testing::AssertionFailure() << "not in the clock";
    const RECT in = placeInParent(face);
    if (auto size = sized(in, look); !size) return size;
    if (in.left == px(look.Left) && in.top == px(look.Top)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "in the clock at " << in.left << ", " << in.top << ", not " << px(look.Left)
                                       << ", " << px(look.Top);
}

}  // namespace testing_support
