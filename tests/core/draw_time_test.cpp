#include "core/draw_time.h"

#include "core/frm_main.h"
#include "face_fixture.h"
#include "platform/win32/clock.h"
#include "skin/skins.h"
#include "support/user_formats.h"
#include "support/windows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using testing_support::at;
// `face` is what must be left of `time` written in `format`: 9:05:07 in "H:mm:ss" is "9:05:07",
// and without ":07" it is "9:05".
struct FormatCase {
    const wchar_t* format;
    SYSTEMTIME time;
    const wchar_t* face;
};

class FaceText : public testing::TestWithParam<FormatCase> {};

// The time in a given long time format, whatever the machine's settings.
std::wstring formatted(const SYSTEMTIME& time, const wchar_t* format) {
    wchar_t text[64];
    // The count returned includes the terminating null, and is 0 on failure. "9:05:07" gives 8, so
    // 7 characters are kept; a failure gives an empty string.
    const int n = GetTimeFormatEx(L"en-US", 0, &time, format, text, 64);
    return std::wstring(text, n > 0 ? static_cast<size_t>(n - 1) : 0);
}

TEST_P(FaceText, DropsTheLastThreeCharactersOfTheLongTime) {
    const auto& c = GetParam();
    const std::wstring longTime = formatted(c.time, c.format);
    EXPECT_EQ(core::faceText(longTime), c.face) << "long time [" << longTime << "] in " << c.format;
}

// A 24-hour format leaves hours and minutes; a 12-hour one loses its " AM"/" PM" instead.
INSTANTIATE_TEST_SUITE_P(Formats, FaceText,
                         testing::Values(FormatCase{L"H:mm:ss", at(9, 5, 7), L"9:05"},
                                         FormatCase{L"H:mm:ss", at(23, 59, 59), L"23:59"},
                                         FormatCase{L"HH:mm:ss", at(0, 0, 0), L"00:00"},
                                         FormatCase{L"h:mm:ss tt", at(10, 0, 43), L"10:00:43"},
                                         FormatCase{L"h:mm:ss tt", at(22, 15, 9), L"10:15:09"}));

TEST(FaceTextNow, IsTheUsersLongTimeWithoutItsLastThreeCharacters) {
    struct Case {
        const wchar_t* userFormat;
        const wchar_t* face;
    };
    // The last three characters go, whatever they are: here the seconds, there a unit's name.
    for (const Case& c : {Case{L"H:mm:ss", L"9:05"}, Case{L"HH:mm:ss", L"09:05"}, Case{L"H' h 'mm' min'", L"9 h 05 "}}) {
        testing_support::UserFormats formats(c.userFormat, L"dd.MM.yyyy", L"d.MM.yyyy");
        EXPECT_EQ(core::faceText(platform::longTimeText(at(9, 5, 7))), c.face) << "the user's long time " << c.userFormat;
    }
}

// Three characters is the longest text that gives nothing; the fourth is the first to leave one
// over.
TEST(FaceTextEdges, ShortTextsGiveNothing) {
    EXPECT_EQ(core::faceText(L""), L"");
    EXPECT_EQ(core::faceText(L"abc"), L"");
    EXPECT_EQ(core::faceText(L"abcd"), L"a");
}

// A wide face in dark blue with white text.
class DrawTimeOnFace : public testing_support::FaceTest {
protected:
    void SetUp() override { loadFace(); }
};

// Counts every pixel that is not exactly the background colour, so the blended edges of smoothed
// letters count as text too.
int textPixels(platform::PictureBox& box, COLORREF background) {
    int n = 0;
    for (int y = 0; y < box.scaleHeight(); ++y)
        for (int x = 0; x < box.scaleWidth(); ++x)
            if (GetPixel(box.surface()->dc(), x, y) != background) ++n;
    return n;
}

TEST_F(DrawTimeOnFace, ClearsAndPrintsTheTimeAtTheTopLeft) {
    auto& face = *core::frmMain().Picture1;
    platform::setNowForTest(at(10, 0, 0));
    core::DrawTime(face);
    const int drawn = textPixels(face, RGB(0, 0, 0x80));
    EXPECT_GT(drawn, 20) << "the time must be drawn";
    EXPECT_EQ(face.currentX(), 0);
    EXPECT_GT(face.currentY(), 0) << "the print position moved to the next line";
    // The fixture only loads the face and this test never calls show(), so it is the drawing that
    // made it visible.
    EXPECT_TRUE(core::frmMain().visible());

    // The drawing is cleared each time: a longer text then a shorter one leaves only the shorter.
    platform::setNowForTest(at(1, 11, 0));
    // Printed over the old text without clearing, the two together would cover at least as many
    // pixels as the first alone, and the count could not fall.
    core::DrawTime(face);
    const int shorter = textPixels(face, RGB(0, 0, 0x80));
    EXPECT_GT(shorter, 0);
    EXPECT_LT(shorter, drawn) << "1:11 covers less than 10:00; the old text must be gone";
}

// The face's name is what it shows and the long date; it is set anew only when one of them changed.
TEST_F(DrawTimeOnFace, NamesTheFaceAfterItsTextAndTheLongDateOnlyWhenOneChanged) {
    auto& face = *core::frmMain().Picture1;
    const HWND window = core::frmMain().hwnd();
    testing_support::UserFormats formats(L"HH:mm:ss", L"dd.MM.yyyy", L"d.MM.yyyy' года'");
    struct Step {
        const char* what;
        SYSTEMTIME time;
        const wchar_t* name;  // null: not named again
    };
    const std::vector<Step> steps = {
        {"the first drawing", at(10, 0, 0), L"10:00, 21.12.2004 года"},
        {"the same minute again", at(10, 0, 0), nullptr},
        {"a new minute", at(10, 1, 0), L"10:01, 21.12.2004 года"},
        {"the same time on the next day", at(10, 1, 0, 22), L"10:01, 22.12.2004 года"},
        {"the same again", at(10, 1, 0, 22), nullptr},
    };
    for (const Step& step : steps) {
        // Something else in its place shows whether the drawing named the face again.
        SetWindowTextW(window, L"elsewhere");
        platform::setNowForTest(step.time);
        core::DrawTime(face);
        EXPECT_EQ(testing_support::windowText(window), step.name ? step.name : L"elsewhere") << step.what;
    }
}

TEST_F(DrawTimeOnFace, TextIsTransparentOverThePicture) {
    testing_support::writeFileBytes(data.file(L"Pic.vmp"), testing_support::solidBmp(200, 60, 0x0000FF00));
    auto& face = *core::frmMain().Picture1;
    skin::SkinSettings.ShowPicture = -1;
    // SetUp has already loaded the face, so the picture file and the changed setting take effect
    // only through this call, which has to come after both.
    skin::ApplySkin();
    platform::setNowForTest(at(10, 0, 0));
    core::DrawTime(face);
    int background = 0, picture = 0;
    for (int y = 0; y < face.scaleHeight(); ++y)
        for (int x = 0; x < face.scaleWidth(); ++x) {
            const COLORREF c = GetPixel(face.surface()->dc(), x, y);
            if (c == RGB(0, 0, 0x80)) ++background;
            if (c == RGB(0, 0xFF, 0)) ++picture;
        }
    EXPECT_EQ(background, 0) << "no box of background colour behind the text";
    // Letters and their blended edges are neither colour, so only more than half is asked for:
    // over 1500 of the 3000 pixels of a 100 x 30 face.
    EXPECT_GT(picture, face.scaleWidth() * face.scaleHeight() / 2);
}

}  // namespace
