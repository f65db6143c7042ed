#include "e2e/face_checks.h"

#include "platform/screen.h"
#include "support/windows.h"

#include <cstdlib>

namespace testing_support {

skin::SkinRecord e2eLook() {
    skin::SkinRecord r;
    r.FontName = skin::fitFontName(L"Arial");
    r.FontSize = 14;
    r.Bold = -1;
    r.ForeColor = 0x0000FFFF;   // yellow text
    r.BackColor = 0x00800000;   // on dark blue
    r.Left = static_cast<int16_t>(platform::pixelsToTwipsX(100));
    r.Top = static_cast<int16_t>(platform::pixelsToTwipsY(80));
    r.Width = static_cast<int16_t>(platform::pixelsToTwipsX(120));
    r.Height = static_cast<int16_t>(platform::pixelsToTwipsY(40));
    return r;
}

RECT placeInParent(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    MapWindowPoints(HWND_DESKTOP, GetAncestor(hwnd, GA_PARENT), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

Colours sample(const RECT& r, COLORREF background, COLORREF text) {
    Colours c;
    auto close = [](COLORREF a, COLORREF b) {
        return std::abs(GetRValue(a) - GetRValue(b)) < 60 && std::abs(GetGValue(a) - GetGValue(b)) < 60 &&
               std::abs(GetBValue(a) - GetBValue(b)) < 60;
    };
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const COLORREF p = screenPixel(x, y);
            if (p == background) ++c.background;
            else if (close(p, text)) ++c.text;
            else ++c.other;
        }
    return c;
}

}  // namespace testing_support
