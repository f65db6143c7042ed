/*
 * Checks how a button's properties are read from a property bag and saved to one, and what showing
 * the host does to the caption. A stored button reads its bag while it is created, and the keys
 * found after save tell which values differ from their defaults. Two texts matter throughout:
 * dsButton is the designer text that Show replaces with the site's name, and dsFlashButton is the
 * caption used when the bag has none. The last fixture spoils one key at a time to establish the
 * order of reading.
 */
#include "button_host.h"
#include "controls/ds_button_colors.h"
#include "pictures.h"
#include "platform/win32/errors.h"

#include <gtest/gtest.h>

namespace {

using controls::dsButton;
using platform::PropertyBag;
using testing_support::ButtonHost;
using testing_support::pixelOf;

// Both the order in which the keys are read and the order in which save writes them. BadKey::index
// and the lists in the last test count by it, so a change here must be made there too.
const std::vector<std::wstring> kAllKeys{L"ForeColor", L"Enabled", L"Font",    L"Picture",
                                         L"Toggle",    L"Value",   L"Caption", L"MaskColor"};

class Persistence : public ButtonHost {};

TEST_F(Persistence, ANewInstanceShowsTheHostsNameForItAndStoresIt) {
    dsButton& b = placeNew(L"oxSett");
    EXPECT_EQ(b.Caption(), L"dsButton") << "the designer text until Show";
    host.show();
    EXPECT_EQ(b.Caption(), L"oxSett");
    EXPECT_EQ(b.Label2->text(), L"") << "Show clears the hit area's text";
    EXPECT_TRUE(notifications.empty()) << "Show sets the caption directly";
    const PropertyBag saved = b.save();
    // The caption label keeps its designer font, which is not the host's.
    EXPECT_EQ(saved.keys(), (std::vector<std::wstring>{L"Font", L"Caption"})) << "every other value is its default";
    EXPECT_EQ(saved.readText(L"Caption", L""), L"oxSett");
}

TEST_F(Persistence, ANewInstanceWithTheHostsFontStoresOnlyItsCaption) {
    // A default FontSpec equals the caption label's designer font, so the button's font now
    // matches the host's and is left out of the bag. The assignment has to come before placeNew,
    // which takes the ambient font.
    ambientFont = platform::FontSpec{};
    dsButton& b = placeNew(L"oxExit");
    host.show();
    EXPECT_EQ(b.save().keys(), (std::vector<std::wstring>{L"Caption"}));
}

TEST_F(Persistence, WithoutAStoredCaptionTheDefaultIsKeptByShow) {
    // An empty bag still takes the read path, so the caption becomes dsFlashButton. Show leaves
    // that alone, as it replaces only dsButton.
    dsButton& b = placeStored({}, L"oxAbout");
    EXPECT_EQ(b.Caption(), L"dsFlashButton");
    host.show();
    EXPECT_EQ(b.Caption(), L"dsFlashButton");
    EXPECT_EQ(b.Font(), ambientFont) << "an absent font is the host's";
}

TEST_F(Persistence, TheDesignerCaptionIsReplacedAtEveryShow) {
    dsButton& b = placeStored({{L"Caption", std::wstring(L"Опции")}}, L"oxAbout");
    host.show();
    EXPECT_EQ(b.Caption(), L"Опции");
    // A caption set to the designer text in code is treated like an untouched one: hiding changes
    // nothing, and the next Show puts the site's name in.
    b.letCaption(L"dsButton");
    EXPECT_EQ(b.Caption(), L"dsButton") << "shown as set until the next Show";
    host.hide();
    EXPECT_EQ(b.Caption(), L"dsButton");
    host.show();
    EXPECT_EQ(b.Caption(), L"oxAbout");
    // Differs from the designer text only in the case of one letter, which shows that the
    // comparison is case-sensitive.
    b.letCaption(L"dsbutton");
    host.hide();
    host.show();
    EXPECT_EQ(b.Caption(), L"dsbutton") << "only the exact text is replaced";
}

TEST_F(Persistence, AStoredDisabledStateDisablesTheSurfaceAlone) {
    // Reading the bag disables only Picture1, whereas letEnabled below also disables the label and
    // the icon view. Routing the read through the let would change how a stored disabled button is
    // drawn.
    dsButton& stored = placeStored({{L"Enabled", false}});
    EXPECT_FALSE(stored.Enabled());
    EXPECT_FALSE(stored.Picture1->enabled());
    EXPECT_TRUE(stored.Label1->enabled()) << "the caption keeps its enabled drawing";
    EXPECT_TRUE(stored.Image1->enabled());

    dsButton& set = placeNew(L"dsButton2", testing_support::menuButtonPlace(1));
    set.letEnabled(false);
    EXPECT_FALSE(set.Picture1->enabled());
    EXPECT_FALSE(set.Label1->enabled());
    EXPECT_FALSE(set.Image1->enabled());
}

TEST_F(Persistence, AStoredToggleThatIsOnComesUpWithTheNormalLook) {
    // The read takes over the toggle's state without changing the look, so the button is on while
    // its surface has the plain back colour and its frame is hidden.
    dsButton& b = placeStored({{L"Toggle", true}, {L"Value", true}});
    EXPECT_TRUE(b.Toggle());
    EXPECT_TRUE(b.Value());
    EXPECT_EQ(b.Picture1->backColor(), controls::kControlBackColor);
    EXPECT_FALSE(b.Shape1->visible());
    // Calls the hit area's handler directly. Value was read as true, so the click inverts it to
    // false.
    b.Label2_Click();
    EXPECT_FALSE(b.Value()) << "the first click turns it off";
}

TEST_F(Persistence, AStoredValueSurvivesTheReadOfAPlainButton) {
    // Value without Toggle is a state the lets do not leave standing, but the read stores what it
    // finds. The first let of Toggle, even to the false it already has, clears Value.
    dsButton& b = placeStored({{L"Value", true}});
    EXPECT_FALSE(b.Toggle());
    EXPECT_TRUE(b.Value()) << "only the lets force it to false";
    EXPECT_EQ(b.fields.Value, -1);
    b.letToggle(false);
    EXPECT_FALSE(b.Value());
}

TEST_F(Persistence, FlagsAreKeptAsMinusOneOrZero) {
    // The read converts on the way in: the number 5 and the text True both count as true and are
    // kept as -1, so the original 5 is lost.
    dsButton& b = placeStored({{L"Toggle", int32_t(5)}, {L"Value", std::wstring(L"True")}});
    EXPECT_EQ(b.fields.Toggle, -1) << "any nonzero number is true";
    EXPECT_EQ(b.fields.Value, -1);
}

TEST_F(Persistence, AnAbsentPictureStillRunsTheProcessingAndIsStoredAfterwards) {
    // With no picture in the bag the read still builds a 17 x 17 image in the control's back
    // colour. Picture2 stays null while the icon view holds that image, and save takes the icon
    // view's, so the saved bag has a picture that the loaded one lacked.
    dsButton& b = placeStored({});
    const platform::PicturePtr icon = b.Picture();
    ASSERT_TRUE(icon);
    EXPECT_NE(icon->handle(), 0u);
    EXPECT_EQ(icon->sizePixels().cx, 17);
    EXPECT_EQ(icon->sizePixels().cy, 17);
    EXPECT_EQ(pixelOf(icon, 0, 0), controls::kControlBackColor);
    EXPECT_EQ(pixelOf(icon, 16, 16), controls::kControlBackColor);
    EXPECT_EQ(b.Picture2->picture(), nullptr) << "the assigned picture is none";
    const PropertyBag saved = b.save();
    EXPECT_EQ(saved.readPicture(L"Picture", nullptr), icon) << "the icon view's picture is what gets stored";
}

TEST_F(Persistence, StoredValuesComeBackAndAreStoredInKeyOrder) {
    const platform::FontSpec courier{L"Courier New", 10.0f, false, true, false, 204};
    // The bag is filled in the reverse of kAllKeys, so the keys found after save show that it
    // writes in its own order and not in the one it was given.
    const PropertyBag stored{{L"MaskColor", int32_t(0x00FF00)},
                             {L"Caption", std::wstring(L"Выход")},
                             {L"Value", true},
                             {L"Toggle", true},
                             {L"Picture", testing_support::solidPicture(17, 17, 0x0000FF)},
                             {L"Font", courier},
                             {L"Enabled", false},
                             {L"ForeColor", int32_t(0xFF0000)}};
    dsButton& b = placeStored(stored);
    EXPECT_EQ(b.ForeColor(), 0xFF0000u);
    EXPECT_FALSE(b.Enabled());
    EXPECT_EQ(b.Font(), courier);
    EXPECT_TRUE(b.Toggle());
    EXPECT_TRUE(b.Value());
    EXPECT_EQ(b.Caption(), L"Выход");
    EXPECT_EQ(b.MaskColor(), 0x00FF00u);

    const PropertyBag saved = b.save();
    EXPECT_EQ(saved.keys(), kAllKeys);
    EXPECT_EQ(saved.readInteger(L"ForeColor", 0), 0xFF0000);
    EXPECT_EQ(saved.readFont(L"Font", {}), courier);
    EXPECT_EQ(saved.readText(L"Caption", L""), L"Выход");
    EXPECT_EQ(saved.readInteger(L"MaskColor", 0), 0x00FF00);
    EXPECT_EQ(pixelOf(saved.readPicture(L"Picture", nullptr), 3, 3), 0x0000FFu) << "the processed normal image";
}

TEST_F(Persistence, DefaultsAreNotStored) {
    // ForeColor and MaskColor start away from their defaults and are then set back, which shows
    // that save judges the current value and not whether the key was once stored.
    dsButton& b = placeStored({{L"Caption", std::wstring(L"Опции")},
                               {L"Toggle", true},
                               {L"Font", ambientFont},
                               {L"ForeColor", int32_t(0xFF0000)},
                               {L"MaskColor", int32_t(0x00FF00)}});
    b.letForeColor(platform::systemColor(COLOR_BTNTEXT));
    // 12632256 is 0xC0C0C0.
    b.letMaskColor(12632256);
    // The picture has to be cleared before the toggle goes off, because that step copies the
    // assigned picture, by then null, into the icon view, where save looks.
    b.setPicture(nullptr);
    b.letToggle(false);  // which shows the assigned picture, none
    ASSERT_EQ(b.Picture(), nullptr);
    EXPECT_EQ(b.save().keys(), (std::vector<std::wstring>{L"Caption"}));
}

// A stored value that cannot be converted ends the read there: the keys before it are in.
struct BadKey {
    const char* name;
    // Position in kAllKeys of the key that gets the bad value.
    size_t index;
    platform::PropertyValue bad;
};

class UnconvertibleValue : public ButtonHost, public testing::WithParamInterface<BadKey> {};

TEST_P(UnconvertibleValue, FailsTheReadAfterTheKeysBefore) {
    const platform::FontSpec courier{L"Courier New", 10.0f, false, false, false, 0};
    // Listed in the order of kAllKeys. Each value differs from what the button has before the
    // read, so a key that was applied can be told from one that was not reached.
    const std::vector<platform::PropertyValue> good{int32_t(0xFF0000),
                                                    false,
                                                    courier,
                                                    testing_support::solidPicture(17, 17, 0x0000FF),
                                                    true,
                                                    true,
                                                    std::wstring(L"Выход"),
                                                    int32_t(0x00FF00)};
    PropertyBag stored;
    // The third argument differs from every value written here, so no key can be dropped as equal
    // to its default.
    for (size_t i = 0; i < kAllKeys.size(); ++i)
        stored.write(kAllKeys[i], i == GetParam().index ? GetParam().bad : good[i], std::wstring(L"\x1"));
    // placeStored would throw before it returned its reference, so the test owns the button itself
    // and can inspect it after the failed creation.
    auto owned = std::make_unique<dsButton>();
    dsButton& b = *owned;
    platform::UserControlSite s = site(L"dsButton1");
    s.stored = stored;
    EXPECT_THROW(place(b, std::move(s), testing_support::menuButtonPlace()), platform::Error);

    // Entry i tests the key at kAllKeys[i], so both lists must stay in step.
    const std::vector<bool> applied{b.ForeColor() == 0xFF0000u,
                                    !b.Enabled(),
                                    b.Font() == courier,
                                    b.Picture() != nullptr,
                                    b.Toggle(),
                                    b.Value(),
                                    b.Caption() == L"Выход",
                                    b.MaskColor() == 0x00FF00u};
    // With the failure at 3, ForeColor, Enabled and Font must be in, while Picture and the keys
    // after it must still be untouched.
    for (size_t i = 0; i < kAllKeys.size(); ++i)
        EXPECT_EQ(applied[i], i < GetParam().index) << "key " << i << " after a failure at " << GetParam().index;
}

// Each bad value is either text that does not convert, such as maybe for a flag, or a value of the
// wrong kind, such as a number for the font. Text alone is no failure for a flag, since True
// converts.
INSTANTIATE_TEST_SUITE_P(Keys, UnconvertibleValue,
                         testing::Values(BadKey{"ForeColor", 0, std::wstring(L"blue")},
                                         BadKey{"Enabled", 1, std::wstring(L"maybe")},
                                         BadKey{"Font", 2, int32_t(5)},
                                         BadKey{"Picture", 3, std::wstring(L"picture")},
                                         BadKey{"Toggle", 4, std::wstring(L"maybe")},
                                         BadKey{"Value", 5, platform::FontSpec{}},
                                         BadKey{"Caption", 6, platform::FontSpec{}},
                                         BadKey{"MaskColor", 7, std::wstring(L"green")}),
                         [](const testing::TestParamInfo<BadKey>& info) { return std::string(info.param.name); });

}  // namespace
