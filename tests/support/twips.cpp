#include "support/twips.h"

#include "platform/win32/screen.h"

#include <cstdlib>

namespace testing_support {

int dpiOfThisRun() {
    const char* dpi = std::getenv("VESMIRA_DPI");
    return dpi && std::atoi(dpi) > 0 ? std::atoi(dpi) : 96;
}

platform::Dpi runDpi() { return platform::Dpi{dpiOfThisRun()}; }

platform::TwipsRect twipsPlace(int left, int top, int width, int height) {
    return {platform::pixelsToTwips(left, runDpi()), platform::pixelsToTwips(top, runDpi()),
            platform::pixelsToTwips(width, runDpi()), platform::pixelsToTwips(height, runDpi())};
}

}  // namespace testing_support
