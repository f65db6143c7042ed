#include "skin/skins.h"
#include "support/looks.h"

#include "core/frm_main.h"
#include "platform/win32/errors.h"
#include "support/test_folder.h"
#include "support/windows.h"

#include <gtest/gtest.h>

namespace {

using skin::SkinSettings;
using testing_support::DataFolder;
using testing_support::readFileBytes;
using testing_support::writeFileBytes;

skin::SkinRecord plainLook() { return testing_support::lookOf(L"Arial", 10, 0x00FFFFFF, 0x00000000, {0, 0, 900, 300}); }

// GoogleTest builds a new fixture object for each test, so `data` is there before SetUp writes
// into it. The derived fixtures start from the same good file.
class SkinFile : public testing::Test {
protected:
    void SetUp() override { writeFileBytes(data.file(L"Data.dat"), skin::encodeSkin(plainLook(), CP_ACP)); }
    DataFolder data;
};

// The look is read into SkinSettings before its size is checked, so the zeros are there even
// though LoadSkin throws. Opening the file creates it, and the refusal must not add a record to
// it.
TEST_F(SkinFile, MissingDataDatIsLeftBehindEmptyAndItsFaceOfNoSizeRefused) {
    DeleteFileW(data.file(L"Data.dat").c_str());
    EXPECT_THROW(skin::LoadSkin(), platform::Error) << "an all-zero look has no size";
    ASSERT_TRUE(testing_support::fileExists(data.file(L"Data.dat")));
    EXPECT_TRUE(readFileBytes(data.file(L"Data.dat")).empty()) << "nothing more is written";
    EXPECT_EQ(SkinSettings.FontSize, 0) << "an empty file reads as zeros";
}

TEST_F(SkinFile, MissingDataFolderFailsNamingTheFileAndIsNotCreated) {
    // Without the folder the file can be neither opened nor created, so the failure comes from
    // opening and not from the size.
    testing_support::removeTree(data.path());
    try {
        skin::LoadSkin();
        FAIL() << "LoadSkin went on without a Data folder";
    } catch (const platform::Error& e) {
        EXPECT_NE(e.message().find(L"Data.dat"), std::wstring::npos) << "the message must name the file";
    }
    EXPECT_FALSE(testing_support::fileExists(data.path()));
}

// The record takes the first 52 bytes and the tail of 8 makes 60. A save has to write over the
// record in place: cutting the file or writing it anew would lose the tail.
TEST_F(SkinFile, LongerFileKeepsItsTailThroughASave) {
    auto bytes = skin::encodeSkin(plainLook(), CP_ACP);
    const std::vector<uint8_t> tail{1, 2, 3, 4, 5, 6, 7, 8};
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    writeFileBytes(data.file(L"Data.dat"), bytes);

    skin::LoadSkin();
    EXPECT_EQ(SkinSettings, plainLook());
    SkinSettings.FontSize = 14;
    skin::SaveSkin();

    const auto saved = readFileBytes(data.file(L"Data.dat"));
    ASSERT_EQ(saved.size(), 60u);
    EXPECT_EQ(std::vector<uint8_t>(saved.begin() + 52, saved.end()), tail);
    // Byte 20 is the low byte of FontSize, which shows that the save did reach the file.
    EXPECT_EQ(saved[20], 14);
}

TEST_F(SkinFile, ShorterFileReadsTheMissingBytesAsZero) {
    auto bytes = skin::encodeSkin(plainLook(), CP_ACP);
    // The cut falls right before Left, at byte 40: everything up to ShowPicture is read, and the
    // fields from Left to Interval become zero.
    bytes.resize(40);
    writeFileBytes(data.file(L"Data.dat"), bytes);
    EXPECT_THROW(skin::LoadSkin(), platform::Error) << "a face of no size";
    EXPECT_EQ(SkinSettings.FontSize, 10);
    EXPECT_EQ(SkinSettings.Width, 0);
    EXPECT_EQ(SkinSettings.Height, 0);
    // Saving does not refuse a look without a size, and it fills the file up to the full record.
    skin::SaveSkin();
    EXPECT_EQ(readFileBytes(data.file(L"Data.dat")).size(), 52u);
}

TEST_F(SkinFile, SaveThenLoadGivesBackEveryFieldWithTheNamesSpaces) {
    skin::LoadSkin();
    skin::SkinRecord r = plainLook();
    // The leading spaces have to survive the file; blanks are trimmed only on the way to the font.
    r.FontName = skin::fitFontName(L"  Courier New");
    r.Underline = -1;
    r.Interval = 1000;
    r.Left = -45;
    SkinSettings = r;
    skin::SaveSkin();
    // Cleared in between, so that the fields compared below can only have come from the file.
    SkinSettings = skin::SkinRecord{};
    skin::LoadSkin();
    EXPECT_EQ(SkinSettings, r);
}

// The last two are the expected pair: 1 and 1 is a sunken edge, 0 and 1 a single line, 0 and 0 no
// frame.
struct FrameCase {
    int16_t inset;
    int16_t border;
    int appearance;
    int borderStyle;
};

class FrameTable : public SkinFile, public testing::WithParamInterface<FrameCase> {};

// Only -1 counts as set in either field, and Inset goes before Border. The window's own style bits
// are read too, since the properties could be right while the window on the screen was not.
TEST_P(FrameTable, InsetAndBorderGiveTheFrame) {
    const auto& c = GetParam();
    skin::LoadSkin();
    SkinSettings.Inset = c.inset;
    SkinSettings.Border = c.border;
    skin::ApplySkin();
    auto& face = *core::frmMain().Picture1;
    EXPECT_EQ(face.appearance(), c.appearance) << "Inset " << c.inset << ", Border " << c.border;
    EXPECT_EQ(face.borderStyle(), c.borderStyle) << "Inset " << c.inset << ", Border " << c.border;
    const LONG ex = GetWindowLongW(face.hwnd(), GWL_EXSTYLE);
    const LONG style = GetWindowLongW(face.hwnd(), GWL_STYLE);
    EXPECT_EQ((ex & WS_EX_CLIENTEDGE) != 0, c.appearance == 1 && c.borderStyle == 1) << "sunken edge";
    EXPECT_EQ((style & WS_BORDER) != 0, c.appearance == 0 && c.borderStyle == 1) << "single line";
}

// Inset of -1 brings its frame whatever Border says. Inset of 1 or -2 counts as not set, so Border
// of -1 gives the single line, and Border of 1 gives no frame.
INSTANTIATE_TEST_SUITE_P(Frames, FrameTable,
                         testing::Values(FrameCase{-1, 0, 1, 1}, FrameCase{-1, -1, 1, 1}, FrameCase{-1, 1, 1, 1},
                                         FrameCase{1, -1, 0, 1}, FrameCase{0, -1, 0, 1}, FrameCase{0, 0, 0, 0},
                                         FrameCase{0, 1, 0, 0}, FrameCase{1, 1, 0, 0}, FrameCase{-2, -1, 0, 1}));

// Unlike Inset and Border, which need -1, these three turn on with 1 or 2 as well. The record has
// no field for the character set, so applying it must not reset the one the form was designed
// with.
TEST_F(SkinFile, FontStylesCountAnyNonzeroValue) {
    skin::LoadSkin();
    SkinSettings.Bold = 1;
    SkinSettings.Italic = 0;
    SkinSettings.Underline = 2;
    skin::ApplySkin();
    const auto& font = core::frmMain().Picture1->font();
    EXPECT_TRUE(font.bold);
    EXPECT_FALSE(font.italic);
    EXPECT_TRUE(font.underline);
    EXPECT_EQ(font.charset, 204) << "the design's character set stays";
    EXPECT_FLOAT_EQ(font.size, 10.0f);
}

TEST_F(SkinFile, FontNameIsTrimmedOfBlanksOnly) {
    skin::LoadSkin();
    for (const wchar_t* stored : {L"Arial               ", L"  Arial             "}) {
        SkinSettings.FontName = stored;
        skin::ApplySkin();
        EXPECT_EQ(core::frmMain().Picture1->font().name, L"Arial") << "stored as [" << stored << "]";
        EXPECT_EQ(SkinSettings.FontName, stored) << "the record keeps its padded name";
    }
    // A tab is not a blank here: it stays in the name that reaches the font.
    SkinSettings.FontName = skin::fitFontName(L"\tArial");
    skin::ApplySkin();
    EXPECT_EQ(core::frmMain().Picture1->font().name, L"\tArial");
}

TEST_F(SkinFile, ColoursGoToTextFillAndBackground) {
    skin::LoadSkin();
    SkinSettings.ForeColor = 0x000000FF;
    // The high bit marks a Windows system colour by its index. The property gives back the stored
    // number, not the colour it stands for.
    SkinSettings.BackColor = 0x8000000F;
    skin::ApplySkin();
    auto& face = *core::frmMain().Picture1;
    EXPECT_EQ(face.foreColor(), 0x000000FFu);
    EXPECT_EQ(face.fillColor(), 0x000000FFu);
    EXPECT_EQ(face.backColor(), 0x8000000Fu);
}

TEST_F(SkinFile, SizeBeyondTheLargestFontIsRefusedInTheFilesWords) {
    skin::LoadSkin();
    SkinSettings.FontSize = 2160;
    skin::ApplySkin();
    EXPECT_FLOAT_EQ(core::frmMain().Picture1->font().size, 2160.0f) << "the largest size is taken";
    // 2161 is the first size past the limit, and 32767 the largest the 16-bit field can hold.
    for (int16_t size : {2161, 32767}) {
        SkinSettings.FontSize = size;
        try {
            skin::ApplySkin();
            ADD_FAILURE() << "size " << size << " went through";
        } catch (const platform::Error& e) {
            const std::wstring words = L"Data.dat: размер шрифта " + std::to_wstring(size);
            // A search from the back that may start no later than position 0 finds the words only
            // at the very beginning.
            EXPECT_EQ(e.message().rfind(words, 0), 0u) << "the field and the file first: " << e.message();
            EXPECT_NE(e.message().find(skin::dataFilePath()), std::wstring::npos) << "and where the file is";
            EXPECT_EQ(e.message().find(L"FontSize"), std::wstring::npos) << "not the property's name";
        }
    }
}

// The twips rule takes a size to its nearest pixel, a half up: the least size that gives one.
int leastVisibleTwips() {
    HDC screen = GetDC(nullptr);
    // The horizontal resolution serves for widths and heights alike.
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    switch (dpi) {
        case 96: return 8;   // 15 twips a pixel: 7.5 goes up
        case 120: return 6;  // 12
        case 144: return 5;  // 10
        // At another resolution the test fails here with the number, instead of going on with a
        // wrong limit.
        default: ADD_FAILURE() << "no case for " << dpi << " dpi"; return 0;
    }
}

// A side is judged by the pixels it gives, not by its twips: at 96 dpi 7 twips round to none and
// are refused, while 8 round to one and are taken. A negative side is refused as well, and one bad
// side is enough.
TEST_F(SkinFile, AFaceOfNoPixelIsRefusedInTheFilesWordsAndTheLeastThatShowsIsTaken) {
    skin::LoadSkin();
    const int least = leastVisibleTwips();
    struct Case {
        int16_t width, height;
        bool refused;
    };
    const Case cases[] = {
        {0, 300, true}, {900, 0, true}, {0, 0, true}, {1, 300, true}, {900, 1, true},
        {static_cast<int16_t>(least - 1), 300, true}, {900, static_cast<int16_t>(least - 1), true},
        {-900, 300, true}, {900, -300, true},
        {static_cast<int16_t>(least), 300, false}, {900, static_cast<int16_t>(least), false},
    };
    for (const Case& c : cases) {
        skin::SkinRecord look = plainLook();
        look.Width = c.width;
        look.Height = c.height;
        const std::string what = "Width " + std::to_string(c.width) + ", Height " + std::to_string(c.height);
        // Each look goes both ways, through ApplySkin by the global record and straight into
        // checkSkin. Both have to take or refuse the same looks, in the same words.
        for (const bool atCommit : {false, true}) {
            try {
                if (atCommit) {
                    skin::checkSkin(look);
                } else {
                    SkinSettings = look;
                    skin::ApplySkin();
                }
                // Reached only when nothing was thrown, so a look that should be refused fails
                // here and one that should pass fails in the handler.
                EXPECT_FALSE(c.refused) << what << " went through";
            } catch (const platform::Error& e) {
                EXPECT_TRUE(c.refused) << what << ": " << testing::PrintToString(e.message());
                const std::wstring words = L"Data.dat: у оформления нет размера (ширина " + std::to_wstring(c.width) +
                                           L", высота " + std::to_wstring(c.height) + L" твипов)";
                EXPECT_EQ(e.message().rfind(words, 0), 0u) << what << ": " << testing::PrintToString(e.message());
                EXPECT_NE(e.message().find(skin::dataFilePath()), std::wstring::npos) << "and where the file is";
            }
        }
    }
}

// `stored` is signed as in the file, so a row can hold a negative number; `period` is what the
// timer must then show.
struct IntervalCase {
    int16_t stored;
    unsigned period;
};

class TickPeriod : public SkinFile, public testing::WithParamInterface<IntervalCase> {};

TEST_P(TickPeriod, IntervalSetsThePeriodAndZeroKeeps300) {
    // With the form unloaded, the next use of core::frmMain() has to bring it up from the file
    // written below. The test does not call LoadSkin, so the first period checked comes from the
    // form's own loading.
    core::frmMain.unload();
    platform::runIdleWork();
    auto look = plainLook();
    look.Interval = GetParam().stored;
    writeFileBytes(data.file(L"Data.dat"), skin::encodeSkin(look, CP_ACP));
    auto& face = core::frmMain();
    EXPECT_EQ(face.tmrTime->interval(), GetParam().period) << "stored " << GetParam().stored;
    // A second apply must not change the period, also where the stored number is not the one in
    // use.
    skin::ApplySkin();
    EXPECT_EQ(face.tmrTime->interval(), GetParam().period) << "after a tick's apply";
}

// Zero and -5 both give 300, so a stored number that is not positive never reaches the timer.
INSTANTIATE_TEST_SUITE_P(Intervals, TickPeriod,
                         testing::Values(IntervalCase{0, 300}, IntervalCase{50, 50}, IntervalCase{1000, 1000},
                                         IntervalCase{-5, 300}));

TEST_F(SkinFile, TicksComeThroughTheLoopAtTheStoredPeriod) {
    core::frmMain.unload();
    platform::runIdleWork();
    auto look = plainLook();
    look.Interval = 50;
    writeFileBytes(data.file(L"Data.dat"), skin::encodeSkin(look, CP_ACP));
    auto& face = core::frmMain();
    int ticks = 0;
    // This takes the place of the form's own handler, so the ticks are only counted.
    face.tmrTime->onTick = [&] { ++ticks; };
    // Pumping ends at the fifth tick or when the bound runs out, so a dead timer fails the test
    // instead of hanging it.
    testing_support::pumpUntil([&] { return ticks >= 5; }, testing_support::kWaitBoundMs);
    EXPECT_GE(ticks, 5) << "a 50 ms timer gave " << ticks << " ticks";
    // The handler holds a reference to the local `ticks`, so the form has to go before this
    // function returns.
    core::frmMain.unload();
    platform::runIdleWork();
}

class PictureFile : public SkinFile {
protected:
    // The contents are an ordinary bitmap of 8 by 6 pixels; only the name is Pic.vmp.
    void usePicture(uint32_t rgb) {
        writeFileBytes(data.file(L"Pic.vmp"), testing_support::solidBmp(8, 6, rgb));
    }
};

TEST_F(PictureFile, ShowPictureLoadsPicVmpAnewOnEveryApply) {
    usePicture(0x00FF0000);
    skin::LoadSkin();
    SkinSettings.ShowPicture = -1;
    skin::ApplySkin();
    auto& face = *core::frmMain().Picture1;
    const auto first = face.picture();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->sizePixels().cx, 8);

    usePicture(0x0000FF00);
    skin::ApplySkin();
    ASSERT_TRUE(face.picture());
    EXPECT_NE(face.picture(), first) << "the picture must be read from disk again";
    // Clearing paints the background again, and the point (2, 2) lies inside the 8 by 6 picture.
    face.cls();
    EXPECT_EQ(GetPixel(face.surface()->dc(), 2, 2), RGB(0, 0xFF, 0)) << "the new picture shows";
}

TEST_F(PictureFile, MissingOrBrokenPicVmpFailsNamingTheFile) {
    skin::LoadSkin();
    SkinSettings.ShowPicture = -1;
    const std::vector<std::vector<uint8_t>> broken{{}, {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'}};
    // One step more than there are broken files: the first two rounds write an empty file and one
    // of plain text, and the last deletes the file.
    for (size_t i = 0; i <= broken.size(); ++i) {
        if (i < broken.size()) writeFileBytes(data.file(L"Pic.vmp"), broken[i]);
        else DeleteFileW(data.file(L"Pic.vmp").c_str());
        try {
            skin::ApplySkin();
            ADD_FAILURE() << "case " << i << ": a bad Pic.vmp went unnoticed";
        } catch (const platform::Error& e) {
            EXPECT_NE(e.message().find(L"Pic.vmp"), std::wstring::npos) << "case " << i;
        }
    }
}

TEST_F(PictureFile, ShowPictureOtherThanMinusOneReadsNothingAndKeepsThePicture) {
    usePicture(0x000000FF);
    skin::LoadSkin();
    SkinSettings.ShowPicture = -1;
    skin::ApplySkin();
    const auto shown = core::frmMain().Picture1->picture();
    // With the file gone, an attempt to read it would fail, so an apply that passes shows that
    // nothing was read.
    DeleteFileW(data.file(L"Pic.vmp").c_str());
    for (int16_t value : {0, 1}) {
        SkinSettings.ShowPicture = value;
        EXPECT_NO_THROW(skin::ApplySkin()) << "ShowPicture " << value;
        EXPECT_EQ(core::frmMain().Picture1->picture(), shown);
    }
}

}  // namespace
