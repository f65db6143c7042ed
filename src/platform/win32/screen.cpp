#include "platform/win32/screen.h"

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

// The program is aware of the system's resolution, which stays as it was at its start.
int dpiX() {
    static const int dpi = screenDpi(LOGPIXELSX);
    return dpi;
}
int dpiY() {
    static const int dpi = screenDpi(LOGPIXELSY);
    return dpi;
}

// twips * dpi is a whole number and the division is rounded correctly, so a place that falls on
// a half pixel is exactly that half.
double asPixels(int twips, int dpi) { return static_cast<double>(twips) * dpi / kTwipsPerInch; }
int asTwips(int pixels, int dpi) {
    return static_cast<int>(std::floor(static_cast<double>(pixels) * kTwipsPerInch / dpi + 0.5));
}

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

float twipsPerPixelX() { return static_cast<float>(kTwipsPerInch) / static_cast<float>(dpiX()); }
float twipsPerPixelY() { return static_cast<float>(kTwipsPerInch) / static_cast<float>(dpiY()); }

int nearestPixel(double pixels) { return static_cast<int>(std::floor(pixels + 0.5)); }
double twipsAsPixelsX(int twips) { return asPixels(twips, dpiX()); }
double twipsAsPixelsY(int twips) { return asPixels(twips, dpiY()); }
int twipsToPixelsX(int twips) { return nearestPixel(twipsAsPixelsX(twips)); }
int twipsToPixelsY(int twips) { return nearestPixel(twipsAsPixelsY(twips)); }
int pixelsToTwipsX(int pixels) { return asTwips(pixels, dpiX()); }
int pixelsToTwipsY(int pixels) { return asTwips(pixels, dpiY()); }

std::vector<std::wstring> screenFonts() {
    std::vector<std::wstring> names;
    HDC screen = GetDC(nullptr);
    LOGFONTW lf{};
    lf.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesExW(screen, &lf, collectFont, reinterpret_cast<LPARAM>(&names), 0);
    ReleaseDC(nullptr, screen);
    return names;
}

}  // namespace platform
