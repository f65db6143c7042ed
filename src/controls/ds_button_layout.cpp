/*
 * Works out where the button's icon and caption go, with no state of its own. The caller takes the
 * room first, then the narrowed width, then the left edge, which depends on that width.
 */
#include "controls/ds_button_layout.h"

#include "platform/win32/errors.h"
#include "platform/win32/rounding.h"

namespace controls {
namespace {

constexpr int32_t kHalves = 2;

}  // namespace

int32_t roundToEven(float value) {
    const double rounded = platform::roundHalfEven(value);
    // Written as a negated test so that NaN, which fails both comparisons, throws too instead of
    // reaching the cast.
    if (!(rounded >= INT32_MIN && rounded <= INT32_MAX)) throw platform::Error(L"Переполнение.");
    return static_cast<int32_t>(rounded);
}

int32_t divideTruncating(int32_t dividend, int32_t divisor) {
    if (divisor == 0) throw platform::Error(L"Деление на ноль.");
    return dividend / divisor;  // C++ truncates toward zero
}

float iconTop(float surfaceHeight) {
    // Height 24 gives 9, halved to 4.
    return static_cast<float>(divideTruncating(roundToEven(surfaceHeight - kIconNominalHeight), kHalves));
}

float captionRoom(float surfaceWidth, bool iconHasPicture, float iconWidth) {
    return iconHasPicture ? surfaceWidth - (iconWidth + kIconCaptionGap) : surfaceWidth;
}

std::optional<float> narrowedCaptionWidth(float captionWidth, float room) {
    if (captionWidth > room) return room;
    return std::nullopt;
}

float captionLeft(float surfaceWidth, float captionWidth, bool iconHasPicture, float iconWidth, float iconLeft) {
    // Surface 100, caption 40, icon 16 wide at 6: 82 / 2 = 41.
    if (iconHasPicture) return (surfaceWidth - captionWidth + iconWidth + iconLeft) / static_cast<float>(kHalves);
    return static_cast<float>(divideTruncating(roundToEven(surfaceWidth - captionWidth), kHalves));
}

float captionTop(float surfaceHeight, float captionHeight) {
    return static_cast<float>(divideTruncating(roundToEven(surfaceHeight - captionHeight), kHalves));
}

}  // namespace controls
