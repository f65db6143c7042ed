#pragma once
// Resolutions, the one rule that turns twips into the pixels of a window at its resolution, and
// the screen's fonts. Every window has a resolution of its own (dpi.h says whose): a conversion
// always names the one it is for.
#include <string>
#include <vector>

namespace platform {

constexpr int kTwipsPerInch = 1440;

// Dots per inch, the same across and down.
struct Dpi {
    int dotsPerInch = 96;
    bool operator==(const Dpi&) const = default;
};

// 15 at 96 dpi, 12 at 120, 10 at 144.
float twipsPerPixel(Dpi dpi);

// The one rule from places to pixels: a place goes to the pixel nearest to it, and a place
// halfway between two pixels to the next one (at 120 dpi, 12 twips a pixel, 150 twips are pixel
// 13). Rectangles go edge by edge (geometry.h), so what meets in twips meets on the screen; a size
// on its own is the place of its far end counted from 0.
int nearestPixel(double pixels);
int twipsToPixels(int twips, Dpi dpi);
// A place in twips in fractional pixels, exact where it falls on a half (150 twips at 120 dpi
// are 12.5): what the rule takes to a pixel.
double twipsAsPixels(int twips, Dpi dpi);
// Back, for what the screen gives (the mouse): the whole twips nearest to a pixel, which the rule
// takes to that pixel again.
int pixelsToTwips(int pixels, Dpi dpi);
// A font's size in points as the height of its characters in pixels.
int pointsToPixels(float points, Dpi dpi);

// The names of the screen's fonts, in the order the system lists them, asked afresh each time
// (a font installed meanwhile is among them).
std::vector<std::wstring> screenFonts();

}  // namespace platform
