#include "support/twips.h"

#include "platform/screen.h"

#include <cmath>
#include <cstdlib>

namespace testing_support {

int dpiOfThisRun() {
    const char* dpi = std::getenv("VESMIRA_DPI");
    return dpi && std::atoi(dpi) > 0 ? std::atoi(dpi) : 96;
}

int twipsX(int pixels) { return static_cast<int>(std::lround(pixels * platform::twipsPerPixelX())); }
int twipsY(int pixels) { return static_cast<int>(std::lround(pixels * platform::twipsPerPixelY())); }

platform::TwipsRect twipsPlace(int left, int top, int width, int height) {
    return {twipsX(left), twipsY(top), twipsX(width), twipsY(height)};
}

}  // namespace testing_support
