#include "skin/skin_record.h"
#include "support/looks.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

using skin::SkinRecord;

// Given explicitly, so the results do not hang on the system's own code page.
constexpr unsigned kCyrillic = 1251;

SkinRecord sample() {
    SkinRecord r = testing_support::lookOf(L"Tahoma", 10, 0x000000FF, 0x80000005, {-15, 300, 1200, -32768});
    r.Underline = -1;
    r.Bold = 1;
    r.Inset = -1;
    r.Border = -1;
    r.Interval = 32767;
    return r;
}

// The length of `bytes` is also the width of the field: a row checks exactly that many bytes from
// `offset`.
struct FieldBytes {
    const char* field;
    size_t offset;
    std::vector<uint8_t> bytes;
};

class RecordLayout : public testing::TestWithParam<FieldBytes> {};

TEST_P(RecordLayout, FieldSitsAtItsOffsetLittleEndian) {
    const auto& p = GetParam();
    const auto bytes = skin::encodeSkin(sample(), kCyrillic);
    // This has to stop the test, since the iterators below would run past the end of a shorter
    // result.
    ASSERT_EQ(bytes.size(), 52u);
    // For Top, 300 is 0x012C, so bytes 42 and 43 hold 2C 01, the low byte first.
    const std::vector<uint8_t> got(bytes.begin() + static_cast<long>(p.offset),
                                   bytes.begin() + static_cast<long>(p.offset + p.bytes.size()));
    EXPECT_EQ(got, p.bytes) << p.field << " at offset " << p.offset;
}

INSTANTIATE_TEST_SUITE_P(
    Fields, RecordLayout,
    testing::Values(FieldBytes{"FontName", 0, {'T', 'a', 'h', 'o', 'm', 'a', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}},
                    FieldBytes{"FontSize", 20, {0x0A, 0x00}},
                    FieldBytes{"ForeColor", 22, {0xFF, 0x00, 0x00, 0x00}},
                    FieldBytes{"Underline", 26, {0xFF, 0xFF}},
                    FieldBytes{"Bold", 28, {0x01, 0x00}},
                    FieldBytes{"Italic", 30, {0x00, 0x00}},
                    FieldBytes{"BackColor", 32, {0x05, 0x00, 0x00, 0x80}},
                    FieldBytes{"Inset", 36, {0xFF, 0xFF}},
                    FieldBytes{"ShowPicture", 38, {0x00, 0x00}},
                    FieldBytes{"Left", 40, {0xF1, 0xFF}},
                    FieldBytes{"Top", 42, {0x2C, 0x01}},
                    FieldBytes{"Border", 44, {0xFF, 0xFF}},
                    FieldBytes{"Width", 46, {0xB0, 0x04}},
                    FieldBytes{"Height", 48, {0x00, 0x80}},
                    FieldBytes{"Interval", 50, {0xFF, 0x7F}}),
    [](const testing::TestParamInfo<FieldBytes>& info) { return std::string(info.param.field); });

TEST(SkinRecord, DecodeGivesBackWhatEncodeWrote) {
    const SkinRecord r = sample();
    EXPECT_EQ(skin::decodeSkin(skin::encodeSkin(r, kCyrillic), kCyrillic), r);
}

TEST(SkinRecord, FontNameIsCutOrPaddedToTwentyCharacters) {
    EXPECT_EQ(skin::fitFontName(L"ABCDEFGHIJKLMNOPQRSTUV"), L"ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(skin::fitFontName(L"Arial"), L"Arial" + std::wstring(15, L' '));
    EXPECT_EQ(skin::fitFontName(L""), std::wstring(20, L' '));

    SkinRecord r;
    // The name is set past fitFontName, 22 characters long, so the encoder itself has to cut it to
    // 20.
    r.FontName = L"ABCDEFGHIJKLMNOPQRSTUV";
    const auto bytes = skin::encodeSkin(r, kCyrillic);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 20), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(bytes[20], 0) << "the name must not spill into FontSize";
}

TEST(SkinRecord, NameIsOneByteACharacterInTheCodePage) {
    SkinRecord r;
    r.FontName = skin::fitFontName(L"Шрифт");
    const auto bytes = skin::encodeSkin(r, kCyrillic);
    EXPECT_EQ(bytes[0], 0xD8);  // Ш in code page 1251
    EXPECT_EQ(bytes[4], 0xF2);  // т
    EXPECT_EQ(bytes[5], ' ');
    EXPECT_EQ(skin::decodeSkin(bytes, kCyrillic).FontName, skin::fitFontName(L"Шрифт"));
}

TEST(SkinRecord, CharacterTheCodePageLacksBecomesAQuestionMarkAndKeepsItsPlace) {
    SkinRecord r;
    // One character must give one byte even when it has no code, or B would move from the third
    // place.
    r.FontName = skin::fitFontName(L"A\u4E2DB");
    const auto bytes = skin::encodeSkin(r, 1252);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "A?B ");
}

TEST(SkinRecord, ShortInputReadsMissingBytesAsZero) {
    std::vector<uint8_t> bytes = skin::encodeSkin(sample(), kCyrillic);
    // The lost upper half of ForeColor was zero in the sample, so the colour still reads whole.
    bytes.resize(24);  // FontName, FontSize and half of ForeColor
    const SkinRecord r = skin::decodeSkin(bytes, kCyrillic);
    EXPECT_EQ(r.FontName, skin::fitFontName(L"Tahoma"));
    EXPECT_EQ(r.FontSize, 10);
    EXPECT_EQ(r.ForeColor, 0x000000FFu);
    EXPECT_EQ(r.Interval, 0);
    EXPECT_EQ(r.Width, 0);

    const SkinRecord empty = skin::decodeSkin({}, kCyrillic);
    // Missing name bytes become null characters, not the spaces that fitFontName pads with.
    EXPECT_EQ(empty.FontName, std::wstring(20, L'\0'));
    EXPECT_EQ(empty.FontSize, 0);
    EXPECT_EQ(empty.BackColor, 0u);
}

}  // namespace
