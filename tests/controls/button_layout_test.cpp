/*
 * Checks where a real button puts its icon view, caption and hit area after a caption change, a
 * resize or a font change. The caption's expected place is computed from its text measured through
 * GDI in the button's own font, so the tests do not depend on the exact width of the installed
 * font. Most of them start from the menu button, 105 x 17 pixels with a picture, whose icon view
 * has width 0 and left 6; those two numbers recur in the sums.
 */
#include "button_host.h"
#include "button_looks.h"
#include "controls/ds_button_layout.h"
#include "pictures.h"
#include "platform/win32/errors.h"
#include "support/twips.h"

#include <gtest/gtest.h>

namespace {

using controls::dsButton;
using namespace testing_support;

const platform::FontSpec kMenuFont{L"MS Sans Serif", 8.25f, false, false, false, 204};

// The menu's buttons: blue text in the regular font and a blank 17 x 17 picture.
platform::PropertyBag menuButton() {
    return {{L"ForeColor", int32_t(0xFF0000)},
            {L"Font", kMenuFont},
            {L"Picture", solidPicture(17, 17, 0xC0C0C0)}};
}

class ButtonLayout : public ButtonHost {
protected:
    // The caption's natural size in its font.
    static SIZE textSize(const dsButton& b) {
        // DT_CALCRECT only measures and draws nothing, and DT_NOPREFIX makes an ampersand count as
        // an ordinary character. The font is made at the run's DPI so that the size can be
        // compared with the label's pixels.
        platform::OwnedGdi font = platform::createFont(b.Font(), testing_support::runDpi());
        HDC screen = GetDC(nullptr);
        RECT r{};
        {
            // The inner scope ends the selection before the DC is released and before the font is
            // deleted.
            platform::Selected into(screen, font.get());
            DrawTextW(screen, b.Caption().c_str(), -1, &r, DT_CALCRECT | DT_NOPREFIX);
        }
        ReleaseDC(nullptr, screen);
        return SIZE{r.right, r.bottom};
    }
};

TEST_F(ButtonLayout, TheMenuButtonCentresItsCaptionBesideTheEmptyIcon) {
    dsButton& b = placeStored(menuButton(), L"oxSett");
    b.letCaption(L"Опции");
    const SIZE text = textSize(b);
    ASSERT_GT(text.cx, 10);
    EXPECT_FLOAT_EQ(b.Label1->width(), static_cast<float>(text.cx)) << "the caption sizes itself to its text";
    EXPECT_FLOAT_EQ(b.Label1->height(), static_cast<float>(text.cy));
    EXPECT_EQ(b.Picture1->place().right - b.Picture1->place().left, 105) << "the surface fills the control";
    EXPECT_EQ(b.Picture1->heightPixels(), 17);
    EXPECT_FLOAT_EQ(b.Label2->width(), 105);
    EXPECT_FLOAT_EQ(b.Label2->height(), 17);
    EXPECT_FLOAT_EQ(b.Image1->left(), 6);
    EXPECT_FLOAT_EQ(b.Image1->top(), 1);
    EXPECT_FLOAT_EQ(b.Image1->width(), 0) << "the icon view keeps its empty extent";
    EXPECT_EQ(b.fields.IconBaseLeft, 6);
    EXPECT_EQ(b.fields.IconBaseTop, 1);
    // With a picture the half pixel is kept: text 40 wide gives (105 - 40 + 0 + 6) / 2 = 35.5.
    EXPECT_FLOAT_EQ(b.Label1->left(), (105.0f - static_cast<float>(text.cx) + 0 + 6) / 2);
    EXPECT_FLOAT_EQ(b.Label1->top(), controls::captionTop(17, static_cast<float>(text.cy)));
}

TEST_F(ButtonLayout, AWideCaptionIsNarrowedToTheRoomBesideTheIcon) {
    dsButton& b = placeStored(menuButton());
    b.letCaption(L"Очень длинная подпись для кнопки меню");
    // The room is 105 - (0 + 3) = 102, and only a wider caption is narrowed. Its left is then (105
    // - 102 + 0 + 6) / 2 = 4.5.
    ASSERT_GT(textSize(b).cx, 102);
    EXPECT_FLOAT_EQ(b.Label1->width(), 102);
    EXPECT_FLOAT_EQ(b.Label1->left(), 4.5f);
}

TEST_F(ButtonLayout, WithoutAPictureTheCaptionIsCentredInWholePixels) {
    dsButton& b = placeNew();
    ASSERT_EQ(iconOf(b), Icon::None);
    b.letCaption(L"Выход");
    const float width = static_cast<float>(textSize(b).cx);
    // Without a picture the free width is rounded first and then halved with truncation, so text
    // 30 wide gives 75 and then 37, not 37.5.
    EXPECT_FLOAT_EQ(b.Label1->left(), static_cast<float>(controls::divideTruncating(controls::roundToEven(105 - width), 2)));
}

TEST_F(ButtonLayout, AResizeLaysOutAgainAndPutsTheIconBackAtItsBase) {
    dsButton& b = placeStored(menuButton());
    short button = 0, shift = 0;
    float x = 15, y = 15;
    // A move inside the hit area shifts the icon one pixel left of its base, which gives the
    // resize an offset to undo.
    b.Label2_MouseMove(button, shift, x, y);
    ASSERT_EQ(iconOffset(b).x, -1);
    b.move(48, 104, 120, 12);
    EXPECT_FLOAT_EQ(b.Image1->top(), -1) << "R(-3) \\ 2";
    EXPECT_EQ(b.fields.IconBaseTop, -1);
    EXPECT_EQ(iconOffset(b).x, 0);
    EXPECT_FLOAT_EQ(b.Label2->width(), 120) << "the hit area follows";
    EXPECT_EQ(b.Picture1->widthPixels(), 120);
}

TEST_F(ButtonLayout, SettingTheFontResizesTheCaptionButLeavesItsPlace) {
    dsButton& b = placeStored(menuButton());
    b.letCaption(L"Опции");
    const float left = b.Label1->left();
    const float width = b.Label1->width();
    // The label grows to the right from its old left. Setting the same caption again runs the
    // layout, and the wider text then starts further left.
    b.setFont(platform::FontSpec{L"Arial", 14.0f, true, false, false, 204});
    EXPECT_GT(b.Label1->width(), width);
    EXPECT_FLOAT_EQ(b.Label1->left(), left) << "not centred again until the next layout";
    b.letCaption(L"Опции");
    EXPECT_LT(b.Label1->left(), left);
}

TEST_F(ButtonLayout, ANegativeRoomIsSkippedByTheLayoutButFailsTheCaptionLet) {
    dsButton& b = placeStored(menuButton());
    b.letCaption(L"Опции");
    const float natural = b.Label1->width();
    b.move(48, 104, 2, 17);  // room 2 - (0 + 3) = -1
    EXPECT_FLOAT_EQ(b.Label1->width(), natural) << "the refused narrowing is skipped";
    const float left = b.Label1->left();
    EXPECT_FLOAT_EQ(left, (2 - natural + 6) / 2) << "and the layout goes on";
    notifications.clear();
    // The let stores the text and notifies before it narrows the label, so the throw leaves the
    // new caption and one notification behind, but the old left.
    EXPECT_THROW(b.letCaption(L"О программе"), platform::Error);
    EXPECT_EQ(b.Caption(), L"О программе");
    EXPECT_EQ(notifications, (std::vector<std::wstring>{L"Caption"}));
    EXPECT_FLOAT_EQ(b.Label1->left(), left) << "the layout did not run";
}

}  // namespace
