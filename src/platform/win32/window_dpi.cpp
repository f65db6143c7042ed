/*
 * Asks the screen for its horizontal resolution at each call, ignoring the window given, with 96
 * as fallback.
 */
#include "platform/win32/window_dpi.h"

namespace platform::win {
namespace {
constexpr int kDefaultDpi = 96;
}

int windowDpi(HWND) {
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
    if (screen) ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : kDefaultDpi;
}

}  // namespace platform::win
