// The button's looks and hover tracking: highlight under the pointer, raised icon on hover,
// sunken icon after a click, toggling, and the poll that notices the pointer leaving.
#include "controls/ds_button.h"

#include "controls/ds_button_colors.h"
#include "controls/ds_button_hover.h"
#include "platform/win32/screen.h"
#include "platform/win32/windows_calls.h"

namespace controls {
namespace {

constexpr short kTrue = -1;
constexpr short kFalse = 0;
constexpr short kLeftButtonAlone = platform::kLeftButton;
// The surface's scale starts at its top-left corner.
constexpr double kScaleOrigin = 0.0;

}  // namespace

void dsButton::applyNormalLook() {
    Picture1->setBackColor(kControlBackColor);
    Shape1->setVisible(false);
}

void dsButton::showFrameOverSurface() {
    Shape1->setVisible(true);
    Shape1->move(0, 0, static_cast<float>(Picture1->scaleWidth()), static_cast<float>(Picture1->scaleHeight()));
}

void dsButton::applyHighlightLook() {
    Picture1->setBackColor(Picture3->backColor());
    showFrameOverSurface();
}

void dsButton::applyToggledLook() {
    Picture1->setBackColor(kHoverColor);
    showFrameOverSurface();
    Shape1->setBorderColor(kToggledFrameColor);
}

void dsButton::moveIcon(int32_t left, int32_t top) {
    Image1->move(static_cast<float>(left), static_cast<float>(top));
}

void dsButton::showAssignedPicture() { Image1->setPicture(Picture2->picture()); }

void dsButton::Label2_MouseMove(short& Button, short& Shift, float& X, float& Y) {
    Timer1->setEnabled(true);
    const float twipsPerPixel = platform::twipsPerPixel(dpi());
    if (!passesMoveGuard(X, Y, scaleWidth(), scaleHeight(), twipsPerPixel, twipsPerPixel))
        return;
    if (MouseMove) MouseMove(Button, Shift, X, Y);
    if (fields.Value == kFalse) {
        Image1->setPicture(Picture3->image());
        moveIcon(fields.IconBaseLeft - 1, fields.IconBaseTop - 1);
    }
    if (Button == kLeftButtonAlone) {
        // Pressed: the frame goes, and with it the highlight, as wherever the frame is hidden.
        applyNormalLook();
        return;
    }
    if (Shape1->visible()) return;
    if (fields.Toggle == kFalse) applyHighlightLook();
    if (fields.Toggle == kTrue && fields.Value == kFalse) applyHighlightLook();
}

void dsButton::Label2_Click() {
    if (fields.Toggle == kTrue) {
        fields.Value = static_cast<short>(~fields.Value);
        if (fields.Value == kTrue)
            applyHighlightLook();
        else
            applyNormalLook();
    }
    Image1->setPicture(Picture4->image());
    moveIcon(fields.IconBaseLeft + 1, fields.IconBaseTop + 1);
    if (Click) Click();
}

void dsButton::Timer1_Timer() {
    // Results ignored: a failed call leaves the point as it was.
    POINT p{};
    platform::win::GetCursorPos(p);
    platform::win::ScreenToClient(hwnd(), p);
    if (pointerInside(p.x, p.y, kScaleOrigin, kScaleOrigin, Picture1->scaleWidth(), Picture1->scaleHeight())) return;
    Timer1->setEnabled(false);
    if (MouseOut) MouseOut();
    if (fields.Value != kFalse) return;  // a toggle that is on keeps its look
    applyNormalLook();
    showAssignedPicture();
    moveIcon(fields.IconBaseLeft + 1, fields.IconBaseTop + 1);
}

void dsButton::letToggle(bool New_Toggle) {
    fields.Toggle = New_Toggle ? kTrue : kFalse;
    propertyChanged(L"Toggle");
    if (fields.Toggle != kFalse) return;
    fields.Value = kFalse;
    applyNormalLook();
    showAssignedPicture();
}

void dsButton::letValue(bool New_Value) {
    fields.Value = New_Value ? kTrue : kFalse;
    if (fields.Toggle == kFalse) fields.Value = kFalse;
    if (fields.Value == kTrue) {
        applyToggledLook();
        Image1->setPicture(Picture4->image());
    } else {
        applyNormalLook();
        showAssignedPicture();
    }
    propertyChanged(L"Value");
}

}  // namespace controls
