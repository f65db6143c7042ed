#include "platform/win32/screen.h"

#include <windows.h>

#include <cmath>

namespace platform {
namespace {

constexpr float kPointsPerInch = 72.0f;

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

float twipsPerPixel(Dpi dpi) { return static_cast<float>(kTwipsPerInch) / static_cast<float>(dpi.dotsPerInch); }

int nearestPixel(double pixels) { return static_cast<int>(std::floor(pixels + 0.5)); }

// twips * dpi is a whole number and the division is rounded correctly, so a place that falls on
// a half pixel is exactly that half.
double twipsAsPixels(int twips, Dpi dpi) { return static_cast<double>(twips) * dpi.dotsPerInch / kTwipsPerInch; }

int twipsToPixels(int twips, Dpi dpi) { return nearestPixel(twipsAsPixels(twips, dpi)); }

int pixelsToTwips(int pixels, Dpi dpi) {
    return static_cast<int>(std::floor(static_cast<double>(pixels) * kTwipsPerInch / dpi.dotsPerInch + 0.5));
}

int pointsToPixels(float points, Dpi dpi) {
    return static_cast<int>(std::lround(points * static_cast<float>(dpi.dotsPerInch) / kPointsPerInch));
}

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
