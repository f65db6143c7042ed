#pragma once
// The two tests behind hover tracking; every bound is inclusive.
namespace controls {

// The mouse move's guard: x and y, twips from the hit area's corner, within the control's
// extent in twips (width and height in pixels times the twips per pixel, single precision).
bool passesMoveGuard(float x, float y, int widthPixels, int heightPixels, float twipsPerPixelX, float twipsPerPixelY);

// The poll's test: the pointer, pixels in the control's client area, on the surface
// (left <= px <= left + width, likewise down), in double precision.
bool pointerInside(int px, int py, double left, double top, double width, double height);

}  // namespace controls
