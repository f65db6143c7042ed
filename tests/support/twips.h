#pragma once
// Fixtures are written in pixels and given to designs in twips at the screen's real resolution:
// 15 twips to a pixel at 96 dpi, 10 at 144.
#include "platform/win32/geometry.h"
#include "platform/win32/screen.h"

namespace testing_support {

// The resolution the test run set its Wine prefix to (VESMIRA_DPI), 96 when it set none: Wine's
// for every window.
int dpiOfThisRun();
platform::Dpi runDpi();

// A place of `width` x `height` pixels at (left, top) pixels.
platform::TwipsRect twipsPlace(int left, int top, int width, int height);

}  // namespace testing_support
