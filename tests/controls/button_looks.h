#pragma once
// What a button shows: the look of its surface and frame, and which image its icon view holds.
#include "controls/ds_button.h"

#include <ostream>

namespace testing_support {

struct Look {
    platform::Color surface;
    bool frame;
    bool operator==(const Look&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Look& look);

constexpr Look kNormalLook{0xC0C0C0, false};
constexpr Look kHighlightLook{0xFFC0C0, true};
// A left-button move hides the frame and the highlight with it.
constexpr Look kPressedLook{0xC0C0C0, false};

Look lookOf(const controls::dsButton& button);

enum class Icon { None, Assigned, Normal, Hover, Pressed };
std::ostream& operator<<(std::ostream& out, Icon icon);

// Tells the images apart on a button whose assigned picture has an opaque top-left pixel:
// only the hover image has the shadow at (2, 2).
Icon iconOf(const controls::dsButton& button);

// The icon view's place against the base the layout left.
POINT iconOffset(const controls::dsButton& button);

}  // namespace testing_support
