#pragma once
// The resolution a window, this program's or another's, is drawn at: what its pixel sizes scale
// with.
#include <windows.h>

namespace platform::win {

// Dots per inch, 96 at 100 %. Every window here shares the screen's, read afresh.
int windowDpi(HWND w);

}  // namespace platform::win
