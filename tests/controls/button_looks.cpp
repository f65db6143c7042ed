/*
 * Reads what a button shows from its inner controls and returns small values that tests can
 * compare and that print as readable text when a check fails. The surface and frame form one
 * value, the image in the icon view another, and the icon's shift from its base a third.
 */
#include "button_looks.h"

#include "controls/ds_button_colors.h"
#include "pictures.h"

#include <iomanip>

namespace testing_support {

std::ostream& operator<<(std::ostream& out, const Look& look) {
    return out << "surface " << std::hex << std::setw(6) << std::setfill('0') << look.surface << std::dec
               << (look.frame ? ", frame shown" : ", frame hidden");
}

Look lookOf(const controls::dsButton& button) {
    return Look{button.Picture1->backColor(), button.Shape1->visible()};
}

std::ostream& operator<<(std::ostream& out, Icon icon) {
    switch (icon) {
        case Icon::None: return out << "no picture";
        case Icon::Assigned: return out << "the assigned picture";
        case Icon::Normal: return out << "the normal image";
        case Icon::Hover: return out << "the hover image";
        case Icon::Pressed: return out << "the pressed image";
    }
    return out;
}

Icon iconOf(const controls::dsButton& button) {
    const platform::PicturePtr& shown = button.Image1->picture();
    if (!shown) return Icon::None;
    // Identity is tested before size, because an assigned picture may itself be 17 wide and would
    // then pass for the normal image.
    if (shown == button.Picture2->picture()) return Icon::Assigned;
    if (shown->sizePixels().cx == 17) return Icon::Normal;
    return pixelOf(shown, 2, 2) == controls::kShadowColor ? Icon::Hover : Icon::Pressed;
}

POINT iconOffset(const controls::dsButton& button) {
    // An icon at left 5 with a base of 6 gives -1, so negative means left of or above the base.
    return POINT{static_cast<LONG>(button.Image1->left()) - button.fields.IconBaseLeft,
                 static_cast<LONG>(button.Image1->top()) - button.fields.IconBaseTop};
}

}  // namespace testing_support
