#pragma once
// dsButton: a flat button with a caption and an optional small icon. It highlights with a
// frame while the pointer is over it, can work as a toggle, and reports the pointer leaving it
// (MouseOut) by polling while the pointer is near. Properties are read with their names and
// changed through let (values) or set (objects); each change tells the host its name.
#include "platform/drawn/image_view.h"
#include "platform/drawn/label.h"
#include "platform/drawn/picture_box.h"
#include "platform/drawn/shape.h"
#include "platform/runtime/property_bag.h"
#include "platform/runtime/timer.h"
#include "platform/runtime/user_control.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace controls {

class dsButton : public platform::UserControl {
public:
    dsButton();

    platform::Color ForeColor() const;
    void letForeColor(platform::Color New_ForeColor);
    bool Enabled() const;
    void letEnabled(bool New_Enabled);
    platform::FontSpec Font() const;
    void setFont(const platform::FontSpec& New_Font);
    // Whatever the icon view shows now: the normal image after a set, the assigned picture
    // after the pointer left, the pressed image after a click.
    platform::PicturePtr Picture() const;
    void setPicture(const platform::PicturePtr& New_Picture);
    bool Toggle() const;
    void letToggle(bool New_Toggle);
    bool Value() const;
    void letValue(bool New_Value);
    std::wstring Caption() const;
    void letCaption(const std::wstring& New_Caption);
    platform::Color MaskColor() const;
    void letMaskColor(platform::Color New_MaskColor);

    // Events, in their declared order; arguments by reference, as the constituents got them.
    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void(short& KeyCode, short& Shift)> KeyDown;
    std::function<void(short& KeyAscii)> KeyPress;
    std::function<void(short& KeyCode, short& Shift)> KeyUp;
    std::function<void(short& Button, short& Shift, float& X, float& Y)> MouseDown;
    std::function<void(short& Button, short& Shift, float& X, float& Y)> MouseMove;
    std::function<void(short& Button, short& Shift, float& X, float& Y)> MouseUp;
    std::function<void()> MouseOut;

    // Constituents. Picture1 is the surface; the carriers Picture2 to Picture4 are hidden and
    // hold the normal, hover and pressed images; the rest are drawn on Picture1, the hit area
    // Label2 on top of all.
    std::unique_ptr<platform::PictureBox> Picture1;
    std::unique_ptr<platform::PictureBox> Picture2;
    std::unique_ptr<platform::PictureBox> Picture3;
    std::unique_ptr<platform::PictureBox> Picture4;
    std::unique_ptr<platform::Timer> Timer1;
    std::unique_ptr<platform::ImageView> Image1;
    std::unique_ptr<platform::Shape> Shape1;
    std::unique_ptr<platform::Label> Label1;
    std::unique_ptr<platform::Label> Label2;

    // The state kept beside the constituents; the flags hold -1 (true) or 0 only.
    struct Fields {
        short Toggle = 0;
        short Value = 0;
        int32_t IconBaseLeft = 0;
        int32_t IconBaseTop = 0;
    } fields;

    // Handlers of the constituents' events.
    void Label2_MouseDown(short& Button, short& Shift, float& X, float& Y);
    void Label2_MouseMove(short& Button, short& Shift, float& X, float& Y);
    void Label2_MouseUp(short& Button, short& Shift, float& X, float& Y);
    void Label2_Click();
    void Label2_DblClick();
    void Picture1_KeyDown(short& KeyCode, short& Shift);
    void Picture1_KeyPress(short& KeyAscii);
    void Picture1_KeyUp(short& KeyCode, short& Shift);
    void Timer1_Timer();

protected:
    void createConstituents() override;
    void onInitialize() override;
    void onInitProperties() override;
    void onReadProperties(const platform::PropertyBag& bag) override;
    void onWriteProperties(platform::PropertyBag& bag) override;
    void onResize() override;
    void onShow() override;

private:
    // The layout: surface and hit area fill the control, icon at the left, caption centred.
    // Each statement runs even when the one before failed.
    void layout();
    bool iconHasPicture() const;
    float currentCaptionRoom() const;

    void applyNormalLook();
    void applyHighlightLook();
    void applyToggledLook();
    void showFrameOverSurface();
    void moveIcon(int32_t left, int32_t top);
    void showAssignedPicture();
};

}  // namespace controls
