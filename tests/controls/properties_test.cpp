/*
 * Checks that a property change tells the host once, under the property's name, and at the right
 * moment. Each row of the table gives a change, the expected name and a condition on the button.
 * The test evaluates that condition inside the notification itself, so it sees the state at that
 * moment and not the state after the setter has returned. A separate test reads the properties and
 * expects silence.
 */
#include "button_host.h"
#include "button_looks.h"
#include "pictures.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using controls::dsButton;
using namespace testing_support;

// One let or set: the notification it sends, and what must already be true when it is sent.
struct Change {
    // Becomes part of the test's name, so it must be unique in the table and made of letters and
    // digits.
    const char* name;
    bool toggle;  // the button is a toggle, on, before the change
    std::function<void(dsButton&)> change;
    std::wstring notification;
    std::function<bool(const dsButton&)> doneBeforeNotifying;
};

class Changes : public ButtonHost, public testing::WithParamInterface<Change> {};

TEST_P(Changes, NotifyTheHostByNameAfterStoring) {
    // The flag fills both properties, so a toggle row starts with the button on and the others
    // start with a plain button that is off.
    dsButton& b = placeStored({{L"Toggle", GetParam().toggle}, {L"Value", GetParam().toggle}});
    // Drops whatever placing the button has notified.
    notifications.clear();
    // Starts false, so the check at the end also fails if no notification comes.
    bool done = false;
    // Set after placing because it needs the button; it runs while the setter is still at work.
    onNotification = [&](const std::wstring&) { done = GetParam().doneBeforeNotifying(b); };
    GetParam().change(b);
    EXPECT_EQ(notifications, std::vector<std::wstring>{GetParam().notification});
    EXPECT_TRUE(done) << "the notification came before the change was made";
}

// One shared object, because the Picture row compares what the button holds with what was passed
// in.
const platform::PicturePtr kRedPicture = solidPicture(4, 4, 0x0000FF);
const platform::FontSpec kCourier{L"Courier New", 12.0f, false, false, false, 0};

// The stored fields use -1 for true and 0 for false. In the ToggleOff row Value is still -1 when
// the host is told, as the reset comes later. In the ValueForcedOff row the setter is given true
// on a plain button, yet the field is 0 by the time of the notification.
INSTANTIATE_TEST_SUITE_P(
    Lets, Changes,
    testing::Values(
        Change{"ForeColor", false, [](dsButton& b) { b.letForeColor(0x123456); }, L"ForeColor",
               [](const dsButton& b) { return b.Label1->foreColor() == 0x123456u; }},
        Change{"Enabled", false, [](dsButton& b) { b.letEnabled(false); }, L"Enabled",
               [](const dsButton& b) { return !b.Picture1->enabled() && !b.Image1->enabled() && !b.Label1->enabled(); }},
        Change{"Font", false, [](dsButton& b) { b.setFont(kCourier); }, L"Font",
               [](const dsButton& b) { return b.Label1->font() == kCourier; }},
        // The layout comes after the notification.
        Change{"Picture", false, [](dsButton& b) { b.setPicture(kRedPicture); }, L"Picture",
               [](const dsButton& b) { return b.Picture2->picture() == kRedPicture && iconOf(b) == Icon::Normal; }},
        // Stored and notified before the reset.
        Change{"ToggleOff", true, [](dsButton& b) { b.letToggle(false); }, L"Toggle",
               [](const dsButton& b) { return b.fields.Toggle == 0 && b.fields.Value == -1; }},
        Change{"ToggleOn", false, [](dsButton& b) { b.letToggle(true); }, L"Toggle",
               [](const dsButton& b) { return b.fields.Toggle == -1; }},
        // The look first, then the notification.
        Change{"ValueOff", true, [](dsButton& b) { b.letValue(false); }, L"Value",
               [](const dsButton& b) { return b.fields.Value == 0 && lookOf(b) == kNormalLook; }},
        Change{"ValueForcedOff", false, [](dsButton& b) { b.letValue(true); }, L"Value",
               [](const dsButton& b) { return b.fields.Value == 0 && iconOf(b) == Icon::None; }},
        Change{"ValueOnAgain", true, [](dsButton& b) { b.letValue(true); }, L"Value",
               [](const dsButton& b) {
                   // The button was already on, so this row also shows that setting the same value
                   // again still notifies. The look and the frame's colour are in place before
                   // that.
                   return b.fields.Value == -1 && lookOf(b) == kHighlightLook && b.Shape1->borderColor() == 0xC00000u;
               }},
        Change{"Caption", false, [](dsButton& b) { b.letCaption(L"О программе"); }, L"Caption",
               [](const dsButton& b) { return b.Label1->text() == L"О программе"; }},
        Change{"MaskColor", false, [](dsButton& b) { b.letMaskColor(0x00FF00); }, L"MaskColor",
               [](const dsButton& b) { return b.Picture2->backColor() == 0x00FF00u; }}),
    [](const testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

TEST_F(ButtonHost, ReadingPropertiesNotifiesNothing) {
    dsButton& b = placeStored({{L"Caption", std::wstring(L"Опции")}});
    // Placing the button may have notified; what counts is what the reads below add.
    notifications.clear();
    (void)b.ForeColor();
    (void)b.Enabled();
    (void)b.Font();
    (void)b.Picture();
    (void)b.Toggle();
    (void)b.Value();
    (void)b.Caption();
    (void)b.MaskColor();
    EXPECT_TRUE(notifications.empty());
}

}  // namespace
