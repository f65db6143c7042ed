/*
 * Covers PropertyBag, a store of keys and typed values that keeps the order of writing and answers
 * an absent key with the caller's default. The first tests look at defaults, at writes that are
 * skipped and at key order. The table of Conversions then stores one value under a fixed key and
 * reads it through a reader of another type, expecting either a converted value or a
 * platform::Error.
 */
#include "platform/runtime/property_bag.h"
#include "platform/win32/errors.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using platform::PropertyBag;
using platform::PropertyValue;

TEST(PropertyBag, AnAbsentKeyReadsAsItsDefault) {
    const PropertyBag bag;
    EXPECT_EQ(bag.readInteger(L"ForeColor", 7), 7);
    EXPECT_TRUE(bag.readBoolean(L"Enabled", true));
    EXPECT_EQ(bag.readText(L"Caption", L"dsFlashButton"), L"dsFlashButton");
    EXPECT_EQ(bag.readPicture(L"Picture", nullptr), nullptr);
    EXPECT_EQ(bag.readFont(L"Font", platform::FontSpec{L"Arial"}).name, L"Arial");
}

TEST(PropertyBag, AWriteStoresOnlyWhatDiffersFromTheDefaultInWriteOrder) {
    PropertyBag bag;
    // The arguments are key, value and default. ForeColor and Toggle equal their defaults and are
    // dropped, so three of the five writes leave a key.
    bag.write(L"ForeColor", int32_t(5), int32_t(5));
    bag.write(L"Enabled", false, true);
    bag.write(L"Caption", std::wstring(L"Опции"), std::wstring(L"dsFlashButton"));
    bag.write(L"Toggle", false, false);
    bag.write(L"MaskColor", int32_t(1), int32_t(0));
    EXPECT_EQ(bag.keys(), (std::vector<std::wstring>{L"Enabled", L"Caption", L"MaskColor"}));
    EXPECT_EQ(bag.find(L"ForeColor"), nullptr);
    // The default passed here is the opposite of the stored value, so false can only have come
    // from the bag.
    EXPECT_FALSE(bag.readBoolean(L"Enabled", true));
    // With the default now false, true is the value that differs, so it replaces the stored false
    // instead of being skipped.
    bag.write(L"Enabled", true, false);
    EXPECT_EQ(bag.keys().front(), L"Enabled") << "a key written again keeps its place";
    EXPECT_TRUE(bag.readBoolean(L"Enabled", false));
}

TEST(PropertyBag, FontsArePropertyValuesAndPicturesAreSharedObjects) {
    PropertyBag bag;
    const platform::FontSpec arial{L"Arial", 9.0f, true};
    bag.write(L"Font", arial, platform::FontSpec{});
    // Two default-built fonts compare equal by value, so this write leaves no key.
    bag.write(L"Same", platform::FontSpec{}, platform::FontSpec{});
    EXPECT_EQ(bag.readFont(L"Font", {}), arial);
    EXPECT_EQ(bag.find(L"Same"), nullptr);
}

// A stored value read as another type: converted where the runtime converts, failing otherwise.
struct Conversion {
    const char* name;
    PropertyValue stored;
    // Returning PropertyValue lets the readers of all five types share one column of the table.
    std::function<PropertyValue(const PropertyBag&)> read;
    std::optional<PropertyValue> expected;  // none: the read fails
};

class Conversions : public testing::TestWithParam<Conversion> {};

TEST_P(Conversions, ConvertOrFail) {
    // The value goes in through the constructor, with no default to compare it with, so even 0 or
    // an empty font is really present when it is read.
    const PropertyBag bag{{L"Key", GetParam().stored}};
    if (GetParam().expected) {
        EXPECT_EQ(GetParam().read(bag), *GetParam().expected);
    } else {
        // Falling back to the default would fail here: the default is for an absent key, not for a
        // value of the wrong type.
        EXPECT_THROW(GetParam().read(bag), platform::Error);
    }
}

// These five adapters give the typed readers one signature, so that a row can name its reader.
PropertyValue integer(const PropertyBag& b) { return b.readInteger(L"Key", 0); }
PropertyValue boolean(const PropertyBag& b) { return b.readBoolean(L"Key", false); }
PropertyValue text(const PropertyBag& b) { return b.readText(L"Key", L""); }
PropertyValue font(const PropertyBag& b) { return b.readFont(L"Key", {}); }
PropertyValue picture(const PropertyBag& b) { return b.readPicture(L"Key", nullptr); }

// True becomes the integer -1, while any nonzero number, 7 or the text "-1", reads back as true.
// Blanks around a number are ignored, so " 42 " gives 42, but "4x" fails instead of giving 4. The
// limits are those of 32 bits: -2147483630 is 18 above the lowest value and fits, 99999999999 does
// not. The words for true and false are accepted in capitals or small letters. Fonts and pictures
// convert to nothing else, and nothing converts to them.
INSTANTIATE_TEST_SUITE_P(
    Values, Conversions,
    testing::Values(Conversion{"IntegerFromTrue", true, integer, int32_t(-1)},
                    Conversion{"IntegerFromText", std::wstring(L" 42 "), integer, int32_t(42)},
                    Conversion{"IntegerFromNegativeText", std::wstring(L"-2147483630"), integer, int32_t(-2147483630)},
                    Conversion{"IntegerFromWord", std::wstring(L"blue"), integer, std::nullopt},
                    Conversion{"IntegerFromPartlyNumber", std::wstring(L"4x"), integer, std::nullopt},
                    Conversion{"IntegerBeyond32Bits", std::wstring(L"99999999999"), integer, std::nullopt},
                    Conversion{"IntegerFromFont", platform::FontSpec{}, integer, std::nullopt},
                    Conversion{"BooleanFromZero", int32_t(0), boolean, false},
                    Conversion{"BooleanFromNonzero", int32_t(7), boolean, true},
                    Conversion{"BooleanFromWord", std::wstring(L"TRUE"), boolean, true},
                    Conversion{"BooleanFromFalseWord", std::wstring(L"false"), boolean, false},
                    Conversion{"BooleanFromNumberText", std::wstring(L"-1"), boolean, true},
                    Conversion{"BooleanFromOtherWord", std::wstring(L"maybe"), boolean, std::nullopt},
                    Conversion{"BooleanFromPicture", platform::PicturePtr(), boolean, std::nullopt},
                    Conversion{"TextFromInteger", int32_t(12632256), text, std::wstring(L"12632256")},
                    Conversion{"TextFromBoolean", true, text, std::wstring(L"True")},
                    Conversion{"TextFromFont", platform::FontSpec{}, text, std::nullopt},
                    Conversion{"FontFromText", std::wstring(L"Arial"), font, std::nullopt},
                    Conversion{"PictureFromInteger", int32_t(0), picture, std::nullopt}),
    [](const testing::TestParamInfo<Conversion>& info) { return std::string(info.param.name); });

}  // namespace
