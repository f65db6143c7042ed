// The popup menu and the About box of the real program, driven through the real pointer.
#include "e2e/driving.h"
#include "e2e/editor_road.h"
#include "e2e/face_checks.h"
#include "e2e/program.h"
#include "platform/drawing/font.h"
#include "platform/drawing/surface.h"
#include "platform/win32/clock.h"
#include "platform/win32/screen.h"
#include "support/input.h"
#include "support/looks.h"
#include "support/twips.h"
#include "support/windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using testing_support::clickAt;
using testing_support::isMenu;
using testing_support::kStartTimeout;
using testing_support::kWaitBoundMs;
using testing_support::movePointer;
using testing_support::Program;
using testing_support::pumpUntil;
using testing_support::screenRect;
using testing_support::windowClass;

constexpr COLORREF kFirstPicture = 0x00206020;  // the same read as RGB or as BGR
constexpr COLORREF kSecondPicture = 0x00A040A0;  // the same read as RGB or as BGR
constexpr int kPictureSeconds = 10;

int px(int twips) { return platform::twipsToPixels(twips, testing_support::runDpi()); }
int py(int twips) { return platform::twipsToPixels(twips, testing_support::runDpi()); }

// The point, or the nearest one the pointer can reach: at 144 dpi the face sits low on the screen.
POINT onScreen(POINT p) {
    return POINT{std::clamp<LONG>(p.x, 0, GetSystemMetrics(SM_CXSCREEN) - 1),
                 std::clamp<LONG>(p.y, 0, GetSystemMetrics(SM_CYSCREEN) - 1)};
}

// A face well inside the screen, showing a picture the test can change.
skin::SkinRecord look() {
    skin::SkinRecord r = testing_support::lookOf(L"Arial", 10, 0x00FFFFFF, 0x00000000, {9000, 9000, 1800, 600});
    r.ShowPicture = -1;
    return r;
}

bool isAboutBox(HWND w) { return windowClass(w) == L"VesmiraForm" && (GetWindowLongW(w, GWL_STYLE) & WS_DLGFRAME); }

// How many pixels of a screen rectangle differ from `text` drawn there as the menu draws its
// date: bold MS Sans Serif on the menu's grey.
int differsFrom(const std::wstring& text, const RECT& onScreen) {
    const int w = onScreen.right - onScreen.left, h = onScreen.bottom - onScreen.top;
    platform::Surface expected(w, h, 0xC0C0C0);
    platform::OwnedGdi font =
        platform::createFont({L"MS Sans Serif", 8.25f, true, false, false, 204}, testing_support::runDpi());
    {
        platform::Selected into(expected.dc(), font.get());
        SetBkMode(expected.dc(), TRANSPARENT);
        SetTextColor(expected.dc(), GetSysColor(COLOR_BTNTEXT));
        RECT r{0, 0, w, h};
        DrawTextW(expected.dc(), text.c_str(), static_cast<int>(text.size()), &r, DT_LEFT | DT_NOPREFIX);
    }
    const std::vector<COLORREF> shown = testing_support::screenPixels(onScreen);
    int differing = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) differing += shown[static_cast<size_t>(y * w + x)] != GetPixel(expected.dc(), x, y);
    return differing;
}

class MenuEndToEnd : public testing::Test {
protected:
    MenuEndToEnd() {
        testing_support::writeFileBytes(program.dataFile(L"Pic.vmp"), testing_support::solidBmp(300, 100, kFirstPicture));
    }
    // The hidden menu of the start-up loads at the pointer: it is put in its place first.
    void start(POINT pointer) {
        ASSERT_TRUE(movePointer(pointer));
        program.start();
        face = program.waitForFace(kStartTimeout);
        ASSERT_NE(face, nullptr);
        const RECT r = screenRect(face);
        // Right of the time, where only the picture shows, and above the pointer that opens the
        // menu: the face's tooltip shows below it.
        facePoint = POINT{r.right - 4, r.top + 4};
        ASSERT_TRUE(faceShows(kFirstPicture));
        // The About box is made once the menu's load handler has placed it.
        ASSERT_NE(program.waitForWindow(isAboutBox, kWaitBoundMs), nullptr) << "the start-up loads the About box";
        startUpMenu = program.waitForWindow(isMenu, kWaitBoundMs);
        ASSERT_NE(startUpMenu, nullptr) << "the start-up loads the menu, hidden";
    }
    // Moves the pointer off the start-up menu's right edge, and waits until it has unloaded.
    void dismissStartUpMenu() {
        ASSERT_TRUE(movePointer({screenRect(startUpMenu).right + 1, 5}));
        ASSERT_TRUE(gone(startUpMenu));
    }
    // Within a few of the clock's seconds, however long a busy machine makes them: the face shows
    // a picture at its next tick once the folder's change notice has come.
    bool faceShows(COLORREF colour) {
        return testing_support::beforeSecondsPass(program.pid(), face, kPictureSeconds, [&] {
            return testing_support::screenPixel(facePoint.x, facePoint.y) == colour;
        });
    }
    // The clock runs when the next picture reaches the face.
    bool clockRuns(COLORREF next) {
        testing_support::replaceFileBytes(program.dataFile(L"Pic.vmp"), testing_support::solidBmp(300, 100, next));
        return faceShows(next);
    }
    HWND openMenu() {
        const RECT r = screenRect(face);
        pointer = POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        if (!clickAt(pointer, face, true)) return nullptr;
        return program.waitForWindow([](HWND w) { return isMenu(w) && IsWindowVisible(w); }, kWaitBoundMs);
    }
    // Moves the pointer to a point of the menu given in twips, the button there seeing it come,
    // and clicks there.
    bool clickMenuAt(HWND menu, int x, int y) {
        const RECT r = screenRect(menu);
        return clickAt(POINT{r.left + px(x), r.top + py(y)}, menu);
    }
    bool gone(HWND w) { return pumpUntil([&] { return !IsWindow(w); }, kWaitBoundMs); }

    Program program{look()};
    HWND face = nullptr;
    HWND startUpMenu = nullptr;
    POINT facePoint{};
    POINT pointer{};
};

TEST_F(MenuEndToEnd, RightClickOpensTheMenuAndTheClockWaitsUntilThePointerLeavesIt) {
    start({5, 5});
    dismissStartUpMenu();
    HWND menu = openMenu();
    ASSERT_NE(menu, nullptr) << "no menu opened";
    const RECT r = screenRect(menu);
    EXPECT_EQ(r.right, pointer.x) << "its right edge at the pointer";
    EXPECT_EQ(r.bottom, pointer.y - 20) << "its bottom 20 pixels above it";
    EXPECT_EQ(r.right - r.left, px(2415));
    EXPECT_EQ(r.bottom - r.top, py(3495));
    const RECT date{r.left + px(720), r.top + py(960), r.left + px(720 + 1575), r.top + py(960 + 255)};
    SYSTEMTIME yesterday = platform::localNow();
    FILETIME f{};
    SystemTimeToFileTime(&yesterday, &f);
    ULARGE_INTEGER t{{f.dwLowDateTime, f.dwHighDateTime}};
    t.QuadPart -= 24ull * 3600 * 10000000;
    f = FILETIME{t.LowPart, t.HighPart};
    FileTimeToSystemTime(&f, &yesterday);
    EXPECT_TRUE(pumpUntil([&] { return differsFrom(platform::dateText(), date) == 0; }, kWaitBoundMs)) << "today's date";
    EXPECT_GT(differsFrom(platform::shortDateText(yesterday), date), 0) << "and not another day's";

    testing_support::replaceFileBytes(program.dataFile(L"Pic.vmp"), testing_support::solidBmp(300, 100, kSecondPicture));
    // Nothing of the program shows its periods while the menu is open (its clock stands, its
    // pointer test unloads or does nothing): a pause; the stop itself is tested in process.
    pumpUntil(nullptr, 1000);
    EXPECT_EQ(testing_support::screenPixel(facePoint.x, facePoint.y), kFirstPicture) << "the clock stands still";

    ASSERT_TRUE(movePointer(onScreen({pointer.x, pointer.y + 200})));
    // As above: the pointer test's decision below the menu is tested in process.
    pumpUntil(nullptr, 500);
    EXPECT_TRUE(IsWindowVisible(menu)) << "moving down leaves it open";
    ASSERT_TRUE(movePointer(onScreen({pointer.x + 1, pointer.y + 200})));
    EXPECT_TRUE(gone(menu)) << "one pixel right of it closes it";
    EXPECT_TRUE(faceShows(kSecondPicture)) << "and the clock runs again";
    EXPECT_TRUE(program.running());
}

TEST_F(MenuEndToEnd, MovingUpClosesTheOpenMenu) {
    start({5, 5});
    dismissStartUpMenu();
    HWND menu = openMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(movePointer({pointer.x - 20, screenRect(menu).top - 1}));
    EXPECT_TRUE(gone(menu));
    EXPECT_TRUE(clockRuns(kSecondPicture));
}

TEST_F(MenuEndToEnd, TheHiddenMenuOfTheStartUpUnloadsWhenThePointerLeavesSidewaysOrUp) {
    struct Case {
        int dx, dy;  // from the pointer of the start-up
        const char* how;
    };
    const POINT at{700, 650};
    start(at);
    HWND menu = startUpMenu;
    EXPECT_FALSE(IsWindowVisible(menu));
    const RECT r = screenRect(menu);
    EXPECT_EQ(r.right, at.x) << "placed at the pointer of its loading";
    EXPECT_EQ(r.bottom, at.y - 20);
    ASSERT_TRUE(movePointer({at.x - 10, at.y + 300}));
    // The clock runs beside the hidden menu: its ticks counted, the menu's pointer tests between.
    ASSERT_TRUE(testing_support::secondsPass(program.pid(), face, 2)) << "the clock does not tick";
    EXPECT_TRUE(IsWindow(menu)) << "below it, it stays";
    ASSERT_TRUE(movePointer({r.left - 1, at.y + 300}));
    EXPECT_TRUE(gone(menu)) << "left of it, it unloads";
    EXPECT_TRUE(clockRuns(kSecondPicture)) << "and the clock goes on";
}

// Where the hidden menu was loaded (at start-up, or by the rebuild after Apply) and where the
// face is right-clicked before it has unloaded itself: that menu opens, at the click.
struct MenuPlaceCase {
    const char* name;
    POINT (*startUp)(const RECT& face);
    POINT (*click)(const RECT& face);
    bool afterApply;
};

// The face's place as the look puts it, before it is on the screen.
RECT plannedFace() {
    const skin::SkinRecord l = look();
    const int x = px(l.Left), y = py(l.Top);
    return RECT{x, y, x + px(l.Width), y + py(l.Height)};
}

class MenuPlace : public MenuEndToEnd, public testing::WithParamInterface<MenuPlaceCase> {};

TEST_P(MenuPlace, ARightClickOpensTheMenuAtThePointerWithTodaysDate) {
    const MenuPlaceCase& c = GetParam();
    start(c.startUp(plannedFace()));
    const RECT placed = screenRect(face), planned = plannedFace();
    ASSERT_TRUE(EqualRect(&placed, &planned));
    if (c.afterApply) {
        const HWND editor = testing_support::openEditor(program, face);
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(testing_support::clickWindow(testing_support::descendantWithText(editor, L"Button", L"Применить")));
        ASSERT_TRUE(gone(face)) << "Apply rebuilds the face";
        face = program.waitForFace(kWaitBoundMs);
        ASSERT_NE(face, nullptr);
        // At the pointer, which stays on Apply.
        startUpMenu = program.waitForWindow(isMenu, kWaitBoundMs);
        ASSERT_NE(startUpMenu, nullptr) << "the rebuild loaded a hidden menu";
    }
    const HWND hidden = startUpMenu;
    ASSERT_FALSE(IsWindowVisible(hidden));
    // The program held still while the pointer travels to the face, as a quick hand's does: the
    // click comes before the hidden menu's next look at the pointer.
    pointer = c.click(screenRect(face));
    program.suspend();
    const bool clicked = clickAt(pointer, face, true);
    program.resume();
    ASSERT_TRUE(clicked);
    const HWND menu = program.waitForWindow([](HWND w) { return isMenu(w) && IsWindowVisible(w); }, kWaitBoundMs);
    ASSERT_NE(menu, nullptr) << "no menu opened";
    EXPECT_EQ(menu, hidden) << "the hidden menu is the one that opens";
    const RECT r = screenRect(menu);
    EXPECT_EQ(r.right, pointer.x) << "its right edge at the pointer";
    EXPECT_EQ(r.bottom, pointer.y - 20) << "its bottom 20 pixels above it";
    EXPECT_EQ(r.right - r.left, px(2415));
    const RECT date{r.left + px(720), r.top + py(960), r.left + px(720 + 1575), r.top + py(960 + 255)};
    EXPECT_TRUE(pumpUntil([&] { return differsFrom(platform::dateText(), date) == 0; }, kWaitBoundMs)) << "today's date";
    EXPECT_TRUE(program.running());
}

INSTANTIATE_TEST_SUITE_P(
    Menu, MenuPlace,
    testing::Values(
        MenuPlaceCase{"StartedStraightAboveTheFace", [](const RECT& f) { return POINT{f.left + 30, f.top - 300}; },
                      [](const RECT& f) { return POINT{f.left + 30, f.top + 15}; }, false},
        MenuPlaceCase{"StartedBelowTheFaceInTheMenusColumn",
                      [](const RECT& f) { return onScreen({f.right - 10, f.bottom + 150}); },
                      [](const RECT& f) { return POINT{f.right - 10, f.top + 10}; }, false},
        MenuPlaceCase{"StartedFarAway", [](const RECT&) { return POINT{5, 5}; },
                      [](const RECT& f) { return POINT{(f.left + f.right) / 2, (f.top + f.bottom) / 2}; }, false},
        MenuPlaceCase{"LeftByApply", [](const RECT&) { return POINT{5, 5}; },
                      [](const RECT& f) { return POINT{(f.left + f.right) / 2, (f.top + f.bottom) / 2}; }, true}),
    [](const testing::TestParamInfo<MenuPlaceCase>& i) { return std::string(i.param.name); });

TEST_F(MenuEndToEnd, AboutShowsTheBoxCentredAndAClickOnItsTextClosesIt) {
    start({5, 5});
    dismissStartUpMenu();
    HWND menu = openMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(clickMenuAt(menu, 720 + 1575 / 2, 2280 + 255 / 2));
    HWND about = program.waitForWindow([](HWND w) { return isAboutBox(w) && IsWindowVisible(w); }, kWaitBoundMs);
    ASSERT_NE(about, nullptr) << "no About box";
    EXPECT_TRUE(gone(menu)) << "the menu unloads";
    const RECT box = screenRect(about);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_NEAR((box.left + box.right) / 2, (work.left + work.right) / 2, 1);
    EXPECT_NEAR((box.top + box.bottom) / 2, (work.top + work.bottom) / 2, 1);

    POINT title{px(2000), py(500)};
    ClientToScreen(about, &title);
    ASSERT_TRUE(clickAt(title, about));
    ASSERT_TRUE(program.settled(kWaitBoundMs)) << "the click has been handled";
    EXPECT_TRUE(IsWindowVisible(about)) << "a click on the product name leaves it";
    POINT text{px(1500), py(1900)};
    ClientToScreen(about, &text);
    ASSERT_TRUE(clickAt(text, about));
    EXPECT_TRUE(gone(about)) << "a click on the text closes it";
    EXPECT_TRUE(program.running());
}

// An edit left in the hidden editor would change Data.dat if anything committed it on the way out.
TEST_F(MenuEndToEnd, ExitEndsTheProgramAtOnceWithCodeZeroAndSavesNoPendingEdit) {
    start({5, 5});
    dismissStartUpMenu();
    const auto dataBefore = testing_support::readFileBytes(program.dataFile(L"Data.dat"));
    const auto pictureBefore = testing_support::readFileBytes(program.dataFile(L"Pic.vmp"));
    const HWND editor = testing_support::openEditor(program, face);
    ASSERT_NE(editor, nullptr);
    const HWND bold = testing_support::descendantWithText(editor, L"Button", L"Жирный");
    ASSERT_NE(bold, nullptr);
    const LRESULT boldBefore = SendMessageW(bold, BM_GETCHECK, 0, 0);
    ASSERT_TRUE(testing_support::clickWindow(bold));
    ASSERT_TRUE(pumpUntil([&] { return SendMessageW(bold, BM_GETCHECK, 0, 0) != boldBefore; }, kWaitBoundMs))
        << "the edit did not take";
    ASSERT_TRUE(testing_support::clickWindow(testing_support::descendantWithText(editor, L"Button", L"Отмена")));
    ASSERT_TRUE(pumpUntil([&] { return !IsWindowVisible(editor); }, kWaitBoundMs)) << "Cancel hides the editor";
    ASSERT_EQ(testing_support::readFileBytes(program.dataFile(L"Data.dat")), dataBefore);
    HWND menu = openMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(clickMenuAt(menu, 720 + 1575 / 2, 3000 + 255 / 2));
    const auto code = program.waitForExit(kWaitBoundMs);
    ASSERT_TRUE(code.has_value()) << "the program did not end";
    EXPECT_EQ(*code, 0u);
    EXPECT_EQ(testing_support::readFileBytes(program.dataFile(L"Data.dat")), dataBefore) << "the pending edit is not saved";
    EXPECT_EQ(testing_support::readFileBytes(program.dataFile(L"Pic.vmp")), pictureBefore);
}

}  // namespace
