/*
 * Checks the fixed-length tip text of the icon record. tipField converts the text to a code page,
 * keeps at most 63 bytes without splitting a character, ends them with a NUL and fills the rest
 * with spaces. The code page is an argument, so the results do not depend on the machine's own.
 */
#include "notify/icon_record.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr unsigned kWestern = 1252;
constexpr unsigned kCyrillic = 1251;
constexpr unsigned kJapanese = 932;  // two bytes for kana and kanji

struct TipCase {
    std::string name;
    std::wstring text;
    unsigned codePage;
    std::string kept;  // the bytes before the NUL
};

// 'A' to 'Z', then 'a' to 'z', then digits, over and over: a cut shows where it fell.
std::wstring sample(size_t length) {
    // There are 62 characters, so sample(64) ends in "AB", and the expected 63 end in that "A".
    static const std::wstring letters = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::wstring text;
    while (text.size() < length) text += letters[text.size() % letters.size()];
    return text;
}

// Takes the low byte of each character, which is right for ASCII only.
std::string narrow(const std::wstring& ascii) { return std::string(ascii.begin(), ascii.end()); }

std::string withRepeats(std::string head, const char* piece, int times) {
    while (times-- > 0) head += piece;
    return head;
}

constexpr char kKanaA[] = "\x82\xA0";  // U+3042 in code page 932

class TipField : public testing::TestWithParam<TipCase> {};

TEST_P(TipField, HoldsTheTextThenOneNulThenSpaces) {
    const auto& c = GetParam();
    const auto field = notify::tipField(c.text, c.codePage);
    // The NUL is added as a char, since appending the literal "\0" would add nothing.
    std::string expected = c.kept + '\0';
    expected.resize(notify::kTipLength, ' ');
    // Built from the whole range, because a string made from a plain pointer would stop at the NUL
    // and miss the spaces.
    EXPECT_EQ(std::string(field.begin(), field.end()), expected);
}

// In code page 932 a kana takes two bytes, so 31 of them fill 62 and the 63rd byte stays free for
// the padding. With an "a" in front the same 31 end exactly at 63, and no space follows the NUL.
INSTANTIATE_TEST_SUITE_P(
    Texts, TipField,
    testing::Values(TipCase{"SeventyCharactersKeepTheFirst63", sample(70), kWestern, narrow(sample(63))},
                    TipCase{"SixtyFourCharactersKeepTheFirst63", sample(64), kWestern, narrow(sample(63))},
                    TipCase{"SixtyThreeCharactersFillTheField", sample(63), kWestern, narrow(sample(63))},
                    TipCase{"TenCharactersAndFiftyThreeSpaces", sample(10), kWestern, narrow(sample(10))},
                    TipCase{"EmptyTextIsANulAndSpaces", L"", kWestern, ""},
                    TipCase{"CyrillicInItsCodePage", L"Время", kCyrillic, "\xC2\xF0\xE5\xEC\xFF"},
                    TipCase{"CharacterTheCodePageLacksIsAQuestionMark", L"Время", kWestern, "?????"},
                    // 40 kana need 80 bytes: the 31 that fit in 63 are kept, whole.
                    TipCase{"DoubleByteCharactersAreNotCut", std::wstring(40, L'\x3042'), kJapanese,
                            withRepeats("", kKanaA, 31)},
                    TipCase{"DoubleByteCharactersFillTheField", L"a" + std::wstring(40, L'\x3042'), kJapanese,
                            withRepeats("a", kKanaA, 31)}),
    [](const auto& info) { return info.param.name; });

}  // namespace
