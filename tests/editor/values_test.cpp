// The editor's conversions between stored settings and control values, as tables.
#include "editor/values.h"
#include "support/looks.h"

#include <gtest/gtest.h>

namespace {

using editor::EditorValues;

// Only -1 and 0 have an answer here. A flag of 1 gives nothing, although 1 is itself the value
// returned for -1, so the flag must not be tested as merely non-zero.
TEST(EditorValues, CheckFromFlagGivesOneZeroOrNothing) {
    struct Case { int16_t flag; std::optional<int16_t> value; };
    const Case cases[] = {{-1, 1}, {0, 0}, {1, std::nullopt}, {-2, std::nullopt}, {32767, std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(editor::CheckFromFlag(c.flag), c.value) << c.flag;
}

TEST(EditorValues, InsetShowsAsCheckedUncheckedGreyedOrAsTheFlatFaceItGives) {
    struct Case { int16_t inset; int value; };
    // -2 is the one flag shown as 2, greyed. The positive 1 and 2 look like control values but
    // give 0 here, as do both ends of the int16_t range.
    const Case cases[] = {{-1, 1}, {0, 0}, {-2, 2}, {1, 0}, {2, 0}, {-3, 0}, {32767, 0}, {-32768, 0}};
    for (const Case& c : cases) EXPECT_EQ(editor::insetValue(c.inset), c.value) << c.inset;
}

// Storing loses the greyed state: 2 is written as -1, and insetValue turns -1 into 1, not back
// into 2.
TEST(EditorValues, AnyValueButZeroIsStoredAsTrue) {
    struct Case { int value; int16_t flag; };
    for (const Case c : {Case{0, 0}, Case{1, -1}, Case{2, -1}}) EXPECT_EQ(editor::flagFromValue(c.value), c.flag) << c.value;
}

TEST(EditorValues, SizeStepsKeepWithinOneTo1001) {
    struct Case { int16_t counter; std::optional<int16_t> up; std::optional<int16_t> down; };
    // Each direction checks its own limit only. 1001 cannot go up and 1 cannot go down, but a
    // counter outside the range may still step towards it: 5000 goes to 4999 and -5 to -4, both
    // still outside.
    const Case cases[] = {
        {1000, 1001, 999},
        {1001, std::nullopt, 1000},
        {2, 3, 1},
        {1, 2, std::nullopt},
        {0, 1, std::nullopt},
        {-5, -4, std::nullopt},
        {5000, std::nullopt, 4999},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(editor::sizeUp(c.counter), c.up) << "+ at " << c.counter;
        EXPECT_EQ(editor::sizeDown(c.counter), c.down) << "- at " << c.counter;
    }
}

TEST(EditorValues, NumbersInCaptions) {
    struct Case { const wchar_t* text; std::optional<int16_t> number; };
    // The whole text has to be one number, with blanks allowed around it but not inside. 32768 is
    // one past int16_t and gives nothing instead of wrapping to -32768.
    const Case cases[] = {
        {L"12", 12}, {L"-15", -15}, {L"0", 0}, {L" 700 ", 700}, {L"32767", 32767}, {L"-32768", -32768},
        {L"X", std::nullopt}, {L"W", std::nullopt}, {L"", std::nullopt}, {L"-", std::nullopt},
        {L"1 2", std::nullopt}, {L"12px", std::nullopt}, {L"32768", std::nullopt}, {L"99999999999", std::nullopt},
    };
    // PrintToString puts the text in quotes, so the empty caption and the blanks around 700 can be
    // seen in a failure.
    for (const Case& c : cases)
        EXPECT_EQ(editor::numberIn(c.text), c.number) << testing::PrintToString(std::wstring(c.text));
}

EditorValues filled() {
    EditorValues v;
    v.fontName = L"Arial";
    v.foreColor = 0x00112233;
    v.size = L"14";
    v.bold = 1;
    v.italic = 0;
    // Underline and showPicture hold 2, the greyed state, to make the commit turn it into a stored
    // flag.
    v.underline = 2;
    v.backColor = 0x00445566;
    v.inset = 1;
    v.top = L"30";
    v.left = L"45";
    v.height = L"300";
    v.width = L"1200";
    v.showPicture = 2;
    v.border = 0;
    return v;
}

skin::SkinRecord stored() {
    // The braces are left, top, width and height, so the record has Top 1, Left 2, Height 3 and
    // Width 4. Four different numbers reveal a field written in another's place.
    skin::SkinRecord r = testing_support::lookOf(L"Tahoma", 9, 0, 0, {2, 1, 4, 3});
    r.Interval = 1000;
    return r;
}

TEST(EditorValues, CommitWritesTheFourteenFieldsAndKeepsInterval) {
    const skin::SkinRecord s = editor::editedSkin(stored(), filled());
    EXPECT_EQ(s.FontName, L"Arial               ");
    EXPECT_EQ(s.ForeColor, 0x00112233u);
    EXPECT_EQ(s.FontSize, 14);
    EXPECT_EQ(s.Bold, -1);
    EXPECT_EQ(s.Italic, 0);
    EXPECT_EQ(s.Underline, -1) << "greyed is stored as true";
    EXPECT_EQ(s.BackColor, 0x00445566u);
    EXPECT_EQ(s.Inset, -1);
    EXPECT_EQ(s.Top, 30);
    EXPECT_EQ(s.Left, 45);
    EXPECT_EQ(s.Height, 300);
    EXPECT_EQ(s.Width, 1200);
    EXPECT_EQ(s.ShowPicture, -1);
    EXPECT_EQ(s.Border, 0);
    EXPECT_EQ(s.Interval, 1000) << "never written by the editor";
}

TEST(EditorValues, FontNamesAreCutAndPaddedToTwenty) {
    struct Case { const wchar_t* name; const wchar_t* stored; };
    // The third name has 25 characters and loses " Bold", which leaves exactly 20. The empty name
    // becomes twenty blanks, not an empty string.
    const Case cases[] = {
        {L"", L"                    "},
        {L"Arial", L"Arial               "},
        {L"Microsoft Sans Serif Bold", L"Microsoft Sans Serif"},
        {L"ExactlyTwentyLetters", L"ExactlyTwentyLetters"},
    };
    for (const Case& c : cases) {
        EditorValues v = filled();
        v.fontName = c.name;
        EXPECT_EQ(editor::editedSkin(stored(), v).FontName, c.stored);
    }
}

TEST(EditorValues, ACaptionWithoutANumberKeepsThatField) {
    EditorValues v = filled();
    // None of these captions holds a number, so the sizes expected below are those of stored(),
    // not of filled().
    v.top = L"Y";
    v.left = L"X";
    v.height = L"H";
    v.width = L"W";
    v.size = L"";
    const skin::SkinRecord s = editor::editedSkin(stored(), v);
    EXPECT_EQ(s.Top, 1);
    EXPECT_EQ(s.Left, 2);
    EXPECT_EQ(s.Height, 3);
    EXPECT_EQ(s.Width, 4);
    EXPECT_EQ(s.FontSize, 9);
    EXPECT_EQ(s.FontName, L"Arial               ") << "the other fields are still written";
    EXPECT_EQ(s.Bold, -1);
}

}  // namespace
