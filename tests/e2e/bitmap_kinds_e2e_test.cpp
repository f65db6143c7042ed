// Pic.vmp of every kind of bitmap the program reads itself: the face shows OLE's picture of it,
// from the start and as the file is replaced; a damaged one or one larger than the program reads
// ends the start after a message that says why.
#include "e2e/face_checks.h"
#include "e2e/program.h"
#include "platform/drawing/bitmap_kinds.h"
#include "support/input.h"
#include "support/twips.h"
#include "support/windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

using testing_support::BitmapKind;
using testing_support::kStartTimeout;
using testing_support::kWaitBoundMs;
using testing_support::Program;
using testing_support::pumpUntil;

// Wide and high enough for every kind, with the time in small type at its top left.
constexpr int kFaceWidth = 320;
constexpr int kFaceHeight = 72;
constexpr int kFontSize = 8;

skin::SkinRecord pictureLook() {
    skin::SkinRecord look = testing_support::e2eLook();
    look.ShowPicture = -1;
    look.FontSize = kFontSize;
    look.Bold = 0;
    look.Width = static_cast<int16_t>(testing_support::twipsOf(kFaceWidth));
    look.Height = static_cast<int16_t>(testing_support::twipsOf(kFaceHeight));
    return look;
}

COLORREF backColour() { return static_cast<COLORREF>(pictureLook().BackColor); }

// Where the time may be drawn over the picture: five characters of at most an em, a line of at
// most two.
bool underTheTime(int x, int y) {
    const int em = MulDiv(kFontSize, testing_support::dpiOfThisRun(), 72);
    return x < 5 * em && y < 2 * em;
}

// The first pixel of the face, away from the time, that is not what OLE's picture of the kind
// shows there; empty when there is none.
std::string firstDifference(HWND face, const BitmapKind& kind) {
    HWND box = FindWindowExW(face, nullptr, L"VesmiraPictureBox", nullptr);
    RECT r{};
    GetClientRect(box, &r);
    MapWindowPoints(box, HWND_DESKTOP, reinterpret_cast<POINT*>(&r), 2);
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    if (width != kFaceWidth || height != kFaceHeight)
        return "the picture box is " + std::to_string(width) + " x " + std::to_string(height);
    const std::vector<COLORREF> expected = testing_support::drawnByOle(kind.forOle, width, height, backColour());
    if (expected.empty()) return "OLE does not read it";
    const std::vector<COLORREF> shown = testing_support::screenPixels(r);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t at = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
            if (underTheTime(x, y) || shown[at] == expected[at]) continue;
            std::ostringstream s;
            s << "at (" << x << ", " << y << ") the face shows " << std::hex << shown[at] << ", OLE's picture "
              << expected[at];
            return s.str();
        }
    return {};
}

// The face shows the kind, or what it shows instead.
std::string shownWithin(HWND face, const BitmapKind& kind) {
    std::string difference;
    pumpUntil([&] { return (difference = firstDifference(face, kind)).empty(); }, kWaitBoundMs);
    return difference;
}

class BitmapKinds : public testing::Test {
protected:
    // The start's hidden menu loads at the pointer: put away from the face first.
    void SetUp() override { ASSERT_TRUE(testing_support::movePointer({5, 5})); }
};

TEST_F(BitmapKinds, EveryKindShowsOnTheFaceAtStartAndAsPicVmpIsReplaced) {
    std::vector<BitmapKind> kinds = testing_support::writtenKinds();
    // Started with a file ImageMagick coded: what a user's look may hold.
    const auto coded = std::find_if(kinds.begin(), kinds.end(), [](const BitmapKind& k) {
        return k.name.rfind("ImageMagick", 0) == 0;
    });
    ASSERT_NE(coded, kinds.end()) << "the build wrote ImageMagick's files beside the tests";
    std::rotate(kinds.begin(), coded, kinds.end());

    Program program(pictureLook());
    testing_support::writeFileBytes(program.dataFile(L"Pic.vmp"), kinds.front().bytes);
    program.start();
    HWND face = program.waitForFace(kStartTimeout);
    ASSERT_NE(face, nullptr) << "no face for " << kinds.front().name;
    for (const BitmapKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        testing_support::replaceFileBytes(program.dataFile(L"Pic.vmp"), kind.bytes);
        EXPECT_EQ(shownWithin(face, kind), "");
        ASSERT_TRUE(program.running());
    }
}

struct Refused {
    const char* name;
    std::vector<uint8_t> bytes;
    std::wstring says;
};

TEST_F(BitmapKinds, DamagedCodesOrAFileTooLargeEndTheStartAfterAMessageSayingWhy) {
    std::vector<Refused> cases;
    const wchar_t notAPicture[] = L"Файл не является рисунком, который можно прочитать.";
    for (const BitmapKind& k : testing_support::damagedCodedKinds()) {
        if (k.name == "an encoded run past the row's padding" || k.name == "a delta past the top" ||
            k.name == "no end: the codes stop within the bitmap")
            cases.push_back({k.name.c_str(), k.bytes, notAPicture});
    }
    ASSERT_EQ(cases.size(), 3u);
    // 4096 pixels a row, 12288 bytes, and 5462 rows of them with the headers: just over 64 MiB.
    const std::vector<uint8_t> large =
        testing_support::makeBmp({.name = "", .bits = 24, .width = 4096, .height = 5462, .colors = 0});
    cases.push_back({"a bitmap larger than the program reads", large,
                     L"Файл слишком велик: он занимает 67117110 байт, а программа читает файлы не больше 64 МБ "
                     L"(67108864 байт)."});
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.name);
        Program program(pictureLook());
        testing_support::writeFileBytes(program.dataFile(L"Pic.vmp"), c.bytes);
        program.start();
        HWND box = program.waitForMessageBox(kStartTimeout);
        ASSERT_NE(box, nullptr) << "no message came";
        const std::wstring text = testing_support::messageBoxText(box);
        EXPECT_NE(text.find(c.says), std::wstring::npos) << testing::PrintToString(text);
        EXPECT_NE(text.find(program.dataFile(L"Pic.vmp")), std::wstring::npos) << "naming the file";
        EXPECT_EQ(program.waitForFace(0), nullptr) << "no face shows";
        testing_support::pressOk(box);
        ASSERT_TRUE(program.waitForExit(kWaitBoundMs).has_value()) << "the program did not end";
    }
}

}  // namespace
