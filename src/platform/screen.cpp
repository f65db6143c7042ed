/*
 * Converts between twips and pixels at the screen's dots per inch and lists the screen's font
 * faces. The four conversions go through the two ratio functions, which ask the screen DC afresh
 * on each call, so each axis keeps its own resolution.
 */
#include "platform/screen.h"

#include <windows.h>

#include <cmath>

namespace platform {
namespace {
int screenDpi(int axis) {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, axis);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

// The system reports a face once for each character set it supports, so a name already collected
// is skipped. Returning 1 keeps the enumeration going; 0 would stop it.
int CALLBACK collectFont(const LOGFONTW* lf, const TEXTMETRICW*, DWORD, LPARAM param) {
    auto& names = *reinterpret_cast<std::vector<std::wstring>*>(param);
    const std::wstring name = lf->lfFaceName;
    // Vertical variants ("@Name") are not offered as faces.
    if (!name.empty() && name[0] != L'@') {
        for (const auto& n : names)
            if (n == name) return 1;
        names.push_back(name);
    }
    return 1;
}
}  // namespace

float twipsPerPixelX() { return static_cast<float>(kTwipsPerInch) / static_cast<float>(screenDpi(LOGPIXELSX)); }
float twipsPerPixelY() { return static_cast<float>(kTwipsPerInch) / static_cast<float>(screenDpi(LOGPIXELSY)); }

// At 96 dpi the ratio is 1440 / 96 = 15, so 100 twips give 6.67 and round to 7 pixels.
int twipsToPixelsX(int twips) { return static_cast<int>(std::lround(twips / twipsPerPixelX())); }
int twipsToPixelsY(int twips) { return static_cast<int>(std::lround(twips / twipsPerPixelY())); }
int pixelsToTwipsX(int pixels) { return static_cast<int>(std::lround(pixels * twipsPerPixelX())); }
int pixelsToTwipsY(int pixels) { return static_cast<int>(std::lround(pixels * twipsPerPixelY())); }

const std::vector<std::wstring>& screenFonts() {
    // Enumerated on the first call only; fonts installed later do not appear.
    static const std::vector<std::wstring> fonts = [] {
        std::vector<std::wstring> names;
        HDC screen = GetDC(nullptr);
        LOGFONTW lf{};
        lf.lfCharSet = DEFAULT_CHARSET;
        EnumFontFamiliesExW(screen, &lf, collectFont, reinterpret_cast<LPARAM>(&names), 0);
        ReleaseDC(nullptr, screen);
        return names;
    }();
    return fonts;
}

}  // namespace platform
