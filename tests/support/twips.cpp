#include "support/twips.h"

#include "platform/win32/screen.h"

#include <cstdlib>

namespace testing_support {

int dpiOfThisRun() {
    const char* dpi = std::getenv("VESMIRA_DPI");
    return dpi && std::atoi(dpi) > 0 ? std::atoi(dpi) : 96;
}

platform::TwipsRect twipsPlace(int left, int top, int width, int height) {
    return {platform::pixelsToTwipsX(left), platform::pixelsToTwipsY(top), platform::pixelsToTwipsX(width),
            platform::pixelsToTwipsY(height)};
}

}  // namespace testing_support
