#include "e2e/face_checks.h"
#include "e2e/program.h"
#include "platform/win32/program.h"
#include "platform/win32/screen.h"
#include "support/input.h"
#include "support/twips.h"
#include "support/windows.h"

#include <gtest/gtest.h>

namespace {

using testing_support::placeInParent;
using testing_support::Program;
using testing_support::StandInTaskbar;

using testing_support::kStartTimeout;
using testing_support::kWaitBoundMs;
using testing_support::pumpUntil;

skin::SkinRecord look() { return testing_support::e2eLook(); }

// Searched for within the message, not compared with the whole of it. Three cases share it: no
// Data.dat, a width of 0 and a width of one twip.
constexpr wchar_t kNoSize[] = L"Data.dat: у оформления нет размера";

// The hidden menu of the start-up loads at the pointer: it is put away from the faces first.
class Clock : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(testing_support::movePointer({5, 5})); }
};

// The start-up's last step loads the editor, hidden: a start that got there, and whose thread has
// handled what came before, has done all it does at start.
bool startedUp(const Program& program) {
    // The order matters: a thread can be idle before the editor is loaded, so settled() is asked
    // once the SkinEdit window exists. Each wait has its own bound, so a call can take about twice
    // kWaitBoundMs.
    return program.waitForWindow([](HWND w) { return testing_support::windowText(w) == L"SkinEdit"; }, kWaitBoundMs) &&
           program.settled(kWaitBoundMs);
}

// #32770 is the window class of Windows dialogs, message boxes among them; hidden ones are left
// out.
int visibleBoxes(const Program& program) {
    int boxes = 0;
    for (HWND w : program.windows())
        if (testing_support::windowClass(w) == L"#32770" && IsWindowVisible(w)) ++boxes;
    return boxes;
}

TEST_F(Clock, FaceShowsAtItsPlaceWithItsColourAndTheTime) {
    Program program(look());
    program.start();
    HWND face = program.waitForFace(kStartTimeout);
    ASSERT_NE(face, nullptr) << "no clock face appeared";
    RECT r{};
    GetWindowRect(face, &r);
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.top, 80);
    EXPECT_EQ(r.right - r.left, 120);
    EXPECT_EQ(r.bottom - r.top, 40);
    EXPECT_EQ(GetAncestor(face, GA_PARENT), GetDesktopWindow()) << "no taskbar here: it stays top-level";
    EXPECT_TRUE(pumpUntil([&] { return testing_support::drawnOnScreen(face); }, kWaitBoundMs))
        << "the background colour fills the face, the time drawn in the text colour: "
        << testing_support::drawnOnScreen(face).message();
    EXPECT_TRUE(program.running());
}

TEST_F(Clock, SecondCopyShowsTheMessageAndEndsWhileTheFirstRuns) {
    Program first(look());
    first.start();
    // The first copy must have its face before the second starts, or it would be open which of the
    // two finds the other running.
    HWND face = first.waitForFace(kStartTimeout);
    ASSERT_NE(face, nullptr);

    Program second(look());
    second.start();
    HWND box = second.waitForMessageBox(kStartTimeout);
    ASSERT_NE(box, nullptr) << "the second copy showed no message";
    EXPECT_EQ(testing_support::messageBoxText(box), L"Ошибка : программа уже запущена!");
    EXPECT_NE(SendDlgItemMessageW(box, 1088, STM_GETICON, 0, 0), 0) << "the box carries an icon";
    EXPECT_NE(GetDlgItem(box, IDOK), nullptr);
    EXPECT_EQ(GetDlgItem(box, IDCANCEL), nullptr) << "OK alone";
    for (HWND w : second.windows()) {
        EXPECT_NE(testing_support::windowClass(w), L"VesmiraForm") << "the second copy must show no clock face";
    }
    testing_support::pressOk(box);
    const auto code = second.waitForExit(10000);
    ASSERT_TRUE(code.has_value()) << "the second copy did not end";
    EXPECT_TRUE(first.running());
    EXPECT_TRUE(IsWindowVisible(face)) << "the first copy keeps its face";
}

TEST_F(Clock, AttachesIntoTheTaskbarClockWithLeftTopAsOffsets) {
    // The tray's rectangle is on the screen, the notification area's is relative to the tray and
    // the clock's to the notification area, which is why the expected screen place below is a sum.
    StandInTaskbar bar(RECT{300, 600, 1000, 660}, RECT{400, 4, 690, 56}, RECT{100, 2, 280, 50});
    ASSERT_EQ(FindWindowW(L"Shell_TrayWnd", nullptr), bar.tray);
    auto l = look();
    // Left and Top are held in twips, 1440 to the inch: at 96 dpi 10 pixels are 150 twips and 5
    // pixels are 75.
    l.Left =
        static_cast<int16_t>(platform::pixelsToTwips(10, testing_support::runDpi()));  // 10, 5 pixels inside the clock
    l.Top = static_cast<int16_t>(platform::pixelsToTwips(5, testing_support::runDpi()));
    Program program(l);
    program.start();
    HWND face = program.waitForFace(kStartTimeout);
    ASSERT_NE(face, nullptr);
    // The face may show before it is moved into the clock. The result of the wait is dropped
    // because the assertion after it reports the parent found.
    pumpUntil([&] { return GetAncestor(face, GA_PARENT) == bar.clock; }, kWaitBoundMs);
    ASSERT_EQ(GetAncestor(face, GA_PARENT), bar.clock) << "the face must sit in the taskbar's clock";
    const RECT inClock = placeInParent(face);
    EXPECT_EQ(inClock.left, 10);
    EXPECT_EQ(inClock.top, 5);
    EXPECT_EQ(inClock.right - inClock.left, 120);
    RECT onScreen{};
    GetWindowRect(face, &onScreen);
    // Tray, notification area, clock and face offsets add up to 810 across and 611 down.
    EXPECT_EQ(onScreen.left, 300 + 400 + 100 + 10);
    EXPECT_EQ(onScreen.top, 600 + 4 + 2 + 5);
    // Wine draws no child window of another process on the screen, so only its place is checked
    // here; its drawing is seen in the top-level case above.
    EXPECT_TRUE(IsWindowVisible(face));
    EXPECT_TRUE(program.running());
}

// A notification area without a clock is Windows 11's taskbar (windows11_e2e_test.cpp).
TEST_F(Clock, TaskbarWithoutAClockOrANotificationAreaLeavesTheFaceTopLevel) {
    StandInTaskbar bar(RECT{300, 600, 1000, 660}, RECT{400, 4, 690, 56}, RECT{100, 2, 280, 50});
    // Destroying a window destroys its children, so the clock goes with the notification area and
    // the bare tray remains.
    DestroyWindow(bar.notify);
    Program program(look());
    program.start();
    HWND face = program.waitForFace(kStartTimeout);
    ASSERT_NE(face, nullptr);
    // A face is top-level before any attachment too, so its parent tells something only once the
    // start-up is over.
    ASSERT_TRUE(startedUp(program)) << "past the attachment";
    EXPECT_EQ(GetAncestor(face, GA_PARENT), GetDesktopWindow());
    RECT r{};
    GetWindowRect(face, &r);
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.top, 80);
    EXPECT_TRUE(program.running());
}

// What the program finds at start: a written Data.dat, a Data folder without one, or no Data
// folder at all.
enum class Record { Stored, Missing, NoDataFolder };

// named is the text the message has to contain. An empty width keeps the look's own, so that 0 can
// itself be a case. fontSize and width matter only with a stored record, as otherwise no look is
// written.
struct FatalCase {
    const char* name;
    Record record;
    bool showPicture;
    const wchar_t* named;
    int16_t fontSize = 14;
    std::optional<int16_t> width = std::nullopt;
};

class FatalStart : public Clock, public testing::WithParamInterface<FatalCase> {};

TEST_P(FatalStart, EndsAfterAMessageThatNamesTheFileAndWritesNothing) {
    const auto& c = GetParam();
    auto l = look();
    // This test writes no Pic.vmp, so asking for the picture is by itself the PicVmp failure.
    l.ShowPicture = c.showPicture ? -1 : 0;
    l.FontSize = c.fontSize;
    if (c.width) l.Width = *c.width;
    Program program(c.record == Record::Stored ? std::optional<skin::SkinRecord>(l) : std::nullopt,
                    c.record != Record::NoDataFolder);
    const std::wstring dataDat = program.dataFile(L"Data.dat");
    // Read before start(). For a missing file it stays empty, which later matches the zero-length
    // file the start leaves behind.
    const std::vector<uint8_t> before =
        c.record == Record::Stored ? testing_support::readFileBytes(dataDat) : std::vector<uint8_t>{};
    program.start();
    HWND box = program.waitForMessageBox(kStartTimeout);
    ASSERT_NE(box, nullptr) << "no message came";
    const std::wstring text = testing_support::messageBoxText(box);
    EXPECT_NE(text.find(c.named), std::wstring::npos) << "the message must name " << c.name << ": "
                                                      << testing::PrintToString(text);
    EXPECT_EQ(program.waitForFace(0), nullptr) << "no clock face shows";
    testing_support::pressOk(box);
    const auto code = program.waitForExit(10000);
    ASSERT_TRUE(code.has_value()) << "the program did not end";
    EXPECT_NE(*code, 0u);
    if (c.record == Record::NoDataFolder) {
        EXPECT_FALSE(testing_support::fileExists(program.folder() + L"\\Data")) << "the Data folder is not made";
    } else {
        // A missing Data.dat is left behind empty, and nothing more.
        ASSERT_TRUE(testing_support::fileExists(dataDat));
        EXPECT_EQ(testing_support::readFileBytes(dataDat), before) << "Data.dat byte for byte";
    }
}

TEST_F(Clock, PictureLostWhileRunningEndsAfterOneMessage) {
    auto l = look();
    l.ShowPicture = -1;
    Program program(l);
    // The picture has to be there for the start to succeed; deleting it afterwards makes the
    // failure come from a tick of the running clock.
    testing_support::writeFileBytes(program.dataFile(L"Pic.vmp"), testing_support::solidBmp(120, 40, 0x00203040));
    program.start();
    ASSERT_NE(program.waitForFace(kStartTimeout), nullptr);
    ASSERT_TRUE(DeleteFileW(program.dataFile(L"Pic.vmp").c_str()));
    HWND box = program.waitForMessageBox(kWaitBoundMs);
    ASSERT_NE(box, nullptr) << "the next tick must notice the missing picture";
    EXPECT_NE(testing_support::messageBoxText(box).find(L"Pic.vmp"), std::wstring::npos);
    // Ticks go on arriving while the box is up, five of them in this time; none may fail again and
    // add a box. An ending program's ticks return at once and show nothing to count: a window.
    EXPECT_FALSE(pumpUntil([&] { return visibleBoxes(program) > 1; }, 1500)) << "a second box came";
    ASSERT_TRUE(program.settled(kWaitBoundMs)) << "the last tick due has been handled";
    // Exactly one, which also shows that the first box is still up before OK is pressed.
    EXPECT_EQ(visibleBoxes(program), 1);
    testing_support::pressOk(box);
    const auto code = program.waitForExit(10000);
    ASSERT_TRUE(code.has_value()) << "the program did not end";
    EXPECT_NE(*code, 0u);
}

// The row names become part of the test names, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Failures, FatalStart,
                         testing::Values(FatalCase{"PicVmp", Record::Stored, true, L"Pic.vmp"},
                                         FatalCase{"DataFolder", Record::NoDataFolder, false, L"Data.dat"},
                                         FatalCase{"FontSize", Record::Stored, false, L"Data.dat: размер шрифта 2161", 2161},
                                         FatalCase{"NoDataDat", Record::Missing, false, kNoSize},
                                         FatalCase{"Width0", Record::Stored, false, kNoSize, 14, 0},
                                         // At 96 dpi a fifteenth of a pixel, which the twips rule takes to 0.
                                         FatalCase{"Width1Twip", Record::Stored, false, kNoSize, 14, 1}),
                         [](const testing::TestParamInfo<FatalCase>& i) { return std::string(i.param.name); });

}  // namespace

namespace {

// Builds a key such as \StringFileInfo\041904B0\FileVersion, where 0419 is the language, Russian,
// and 04B0 the code page, 1200 for Unicode. VerQueryValueW points value into info, and the return
// copies the text out, so the result outlives the buffer. A missing entry gives an empty string.
std::wstring versionString(const std::vector<uint8_t>& info, const wchar_t* name) {
    void* value = nullptr;
    UINT size = 0;
    const std::wstring key = std::wstring(L"\\StringFileInfo\\041904B0\\") + name;
    if (!VerQueryValueW(info.data(), key.c_str(), &value, &size) || size == 0) return L"";
    return static_cast<const wchar_t*>(value);
}

TEST(Program, CarriesItsVersionInformation) {
    const std::wstring exe = platform::appFolder() + L"\\..\\..\\bin\\Vesmira.exe";
    DWORD handle = 0;
    // A size of 0 means the call failed, so it is checked before the buffer is made and filled.
    const DWORD size = GetFileVersionInfoSizeW(exe.c_str(), &handle);
    ASSERT_GT(size, 0u);
    std::vector<uint8_t> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(exe.c_str(), 0, size, info.data()));
    EXPECT_EQ(versionString(info, L"ProductName"), L"Vesmira v2.0");
    EXPECT_EQ(versionString(info, L"FileVersion"), L"2.00");
    EXPECT_EQ(versionString(info, L"ProductVersion"), L"2.00");
}

}  // namespace
