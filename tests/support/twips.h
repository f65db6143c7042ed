#pragma once
// Fixtures are written in pixels and given to designs in twips at the screen's real resolution:
// 15 twips to a pixel at 96 dpi, 10 at 144. Forms are also laid out again at the other
// resolutions the tests run at, as the system asks when a monitor's scaling changes.
#include "platform/drawing/font.h"
#include "platform/win32/geometry.h"
#include "platform/win32/screen.h"

#include <windows.h>

#include <string>
#include <vector>

namespace testing_support {

// The resolution the test run set its Wine prefix to (VESMIRA_DPI), 96 when it set none: Wine's
// for every window.
int dpiOfThisRun();
platform::Dpi runDpi();
// Pixels at this run's resolution, in twips.
int twipsOf(int pixels);

// A place of `width` x `height` pixels at (left, top) pixels.
platform::TwipsRect twipsPlace(int left, int top, int width, int height);

// 96, 120 and 144 dpi but this run's.
std::vector<platform::Dpi> otherDpis();
// What the system sends a top-level window when its monitor's resolution becomes `dpi`: the
// rectangle it suggests keeps the window's corner and scales its size.
void sendDpiChanged(HWND form, platform::Dpi dpi);
// The lfHeight of the font a window was given (WM_SETFONT); 0 without one.
int fontHeightOf(HWND window);
// The height of a line in a font at a resolution, as GDI measures it.
int lineHeightOf(const platform::FontSpec& font, platform::Dpi dpi);
// Every window inside `form` (itself first), with its place in its parent and its font's height,
// in text: two layouts compare as a whole and a difference reads as such.
std::vector<std::string> layoutOf(HWND form);

}  // namespace testing_support
