#pragma once
// The screen: twips per pixel at its real resolution, and its fonts.
#include <string>
#include <vector>

namespace platform {

constexpr int kTwipsPerInch = 1440;

// 15 at 96 dpi.
float twipsPerPixelX();
float twipsPerPixelY();

// To the nearest whole pixel or twip.
int twipsToPixelsX(int twips);
int twipsToPixelsY(int twips);
int pixelsToTwipsX(int pixels);
int pixelsToTwipsY(int pixels);

// The names of the screen's fonts, in the order the system lists them.
const std::vector<std::wstring>& screenFonts();

}  // namespace platform
