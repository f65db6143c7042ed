// The real program on the taskbars people have (taskbar_layouts.h), each a stand-in in a process
// of its own: where the face goes, the menu it opens there, another program's "Shell_TrayWnd"
// above the taskbar, and a tray the shell rebuilds without a word.
#include "e2e/driving.h"
#include "e2e/editor_road.h"
#include "e2e/face_checks.h"
#include "e2e/program.h"
#include "e2e/taskbar_process.h"
#include "platform/win32/screen.h"
#include "support/input.h"
#include "support/face_places.h"
#include "support/twips.h"
#include "support/windows.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using testing_support::Program;
using testing_support::pumpUntil;
using testing_support::TaskbarLayout;
using testing_support::TaskbarProcess;
using testing_support::TaskbarTree;

// A poll is 250 ms and a tick 300; the bound leaves room for a busy machine.
constexpr unsigned kBound = testing_support::kWaitBoundMs;
// Long enough for the menu's pointer test (every 100 ms) to have looked several times.
constexpr unsigned kStaysOpenMs = 600;

const TaskbarLayout& layout(const std::string& name) {
    const TaskbarLayout* l = testing_support::taskbarLayout(name);
    if (!l) throw std::runtime_error("no layout " + name);
    return *l;
}

// A length of the layout's, in pixels at the screen's resolution, as the stand-in draws it.
int scaled(int pixels) { return MulDiv(pixels, testing_support::runDpi().dotsPerInch, 96); }

using testing_support::above;
using testing_support::e2eLook;
using testing_support::screenRect;

// Inside the classic clock at Left, Top; over Windows 11's clock corner.
testing::AssertionResult placed(HWND face, const TaskbarProcess& bar, const TaskbarLayout& l,
                                const skin::SkinRecord& s) {
    if (l.tree == TaskbarTree::Classic) return testing_support::inTheClock(face, bar.clock, s);
    return testing_support::floatsOverTheCorner(face, bar.tray, s, l);
}

// The face once it is placed so, or null (with the failure reported).
HWND waitUntilPlaced(const Program& program, const TaskbarProcess& bar, const TaskbarLayout& l,
                     const skin::SkinRecord& s, unsigned milliseconds = kBound) {
    const HWND face = program.waitForFace([&](HWND f) { return placed(f, bar, l, s); }, milliseconds);
    const testing::AssertionResult result = placed(face, bar, l, s);
    EXPECT_TRUE(result) << l.name;
    return result ? face : nullptr;
}

struct PlaceCase {
    const char* layout;
    int left, top;  // twips
    const char* name;
};

class TaskbarLayouts : public testing::TestWithParam<PlaceCase> {};

TEST_P(TaskbarLayouts, TheFaceGoesIntoTheClockOrOverTheClocksCorner) {
    const PlaceCase& c = GetParam();
    const TaskbarLayout& l = layout(c.layout);
    TaskbarProcess bar(l, TaskbarProcess::Announce::No);
    ASSERT_NE(bar.notify, nullptr) << "the stand-in taskbar did not come up";
    const RECT tray = screenRect(bar.tray);
    // The middle of the show-desktop strip, once the stand-in shows it apart from its clock (at
    // the bar's left end when mirrored).
    const int stripMiddle = (scaled(l.showDesktop) + 1) / 2;
    const POINT strip{l.mirrored ? tray.left + scaled(l.showDesktop) - stripMiddle : tray.right - stripMiddle,
                      tray.bottom - scaled(l.bar) / 2};
    const int towardsTheClock = l.mirrored ? scaled(l.showDesktop) : -scaled(l.showDesktop);
    COLORREF stripColour = CLR_INVALID;
    if (l.tree == TaskbarTree::Windows11) {
        ASSERT_TRUE(pumpUntil([&] {
            stripColour = testing_support::screenPixel(strip.x, strip.y);
            return stripColour != testing_support::screenPixel(strip.x + towardsTheClock, strip.y);
        }, kBound)) << "the stand-in shows no show-desktop strip";
    }
    const auto s = e2eLook(c.left, c.top);
    Program program(s);
    program.start();
    HWND face = waitUntilPlaced(program, bar, l, s, testing_support::kStartTimeout);
    ASSERT_NE(face, nullptr);
    if (l.tree == TaskbarTree::Windows11) {
        if (l.mirrored) {
            EXPECT_GE(screenRect(face).left, tray.left + scaled(l.showDesktop)) << "Show desktop stays free";
        } else {
            EXPECT_LE(screenRect(face).right, tray.right - scaled(l.showDesktop)) << "Show desktop stays free";
        }
        EXPECT_TRUE(pumpUntil([&] { return testing_support::drawnOnScreen(face); }, kBound))
            << "the face shows, its background and its time";
        EXPECT_EQ(testing_support::screenPixel(strip.x, strip.y), stripColour) << "the strip shows beside it";
    }
    EXPECT_TRUE(program.running());
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, TaskbarLayouts,
    testing::Values(PlaceCase{"windows10-bottom", 0, 0, "Windows10BottomAtTheCorner"},
                    PlaceCase{"windows10-bottom", 150, 60, "Windows10BottomInside"},
                    PlaceCase{"windows10-top", 150, 60, "Windows10TopInside"},
                    PlaceCase{"windows10-left", 150, 60, "Windows10LeftInside"},
                    PlaceCase{"windows11-21h2", 0, 0, "Windows11Before2023AtTheCorner"},
                    PlaceCase{"windows11-21h2", 150, 60, "Windows11Before2023Inside"},
                    PlaceCase{"windows11-22h2", 0, 0, "Windows11AtTheCorner"},
                    PlaceCase{"windows11-22h2", 150, 60, "Windows11Inside"},
                    PlaceCase{"windows11-22h2", 100, 50, "Windows11PartPixels"},
                    PlaceCase{"windows11-rtl", 0, 0, "Windows11MirroredAtTheCorner"},
                    PlaceCase{"windows11-rtl", 150, 60, "Windows11MirroredInside"},
                    PlaceCase{"windows11-rtl", 100, 50, "Windows11MirroredPartPixels"}),
    [](const testing::TestParamInfo<PlaceCase>& i) { return std::string(i.param.name); });

TEST(TaskbarDecoy, WithAnotherProgramsTaskbarWindowAboveTheFaceIsInTheRealClock) {
    const TaskbarLayout& l = layout("windows10-bottom");
    TaskbarProcess real(l, TaskbarProcess::Announce::No);
    ASSERT_NE(real.clock, nullptr);
    TaskbarProcess decoy(layout("decoy"), TaskbarProcess::Announce::No);
    ASSERT_NE(decoy.tray, nullptr);
    ASSERT_EQ(FindWindowW(L"Shell_TrayWnd", nullptr), decoy.tray) << "the decoy must come first";
    const auto s = e2eLook(150, 60);
    Program program(s);
    program.start();
    EXPECT_NE(waitUntilPlaced(program, real, l, s, testing_support::kStartTimeout), nullptr);
}

// The shell makes its clock window or its notification area anew and announces no taskbar.
struct RemadeCase {
    const char* layout;
    const char* name;
};

class TrayRemade : public testing::TestWithParam<RemadeCase> {};

TEST_P(TrayRemade, TheFaceIsBackWithinAPoll) {
    const TaskbarLayout& l = layout(GetParam().layout);
    TaskbarProcess bar(l, TaskbarProcess::Announce::No);
    ASSERT_NE(bar.notify, nullptr);
    const auto s = e2eLook(150, 60);
    Program program(s);
    program.start();
    const HWND first = waitUntilPlaced(program, bar, l, s, testing_support::kStartTimeout);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(bar.remake()) << "the stand-in did not make its window anew";
    // The old face goes with the old window (over Windows 11, once the watch sees the area gone);
    // a new one comes back in or over the new.
    const HWND again = program.waitForFace([&](HWND f) { return f != first && placed(f, bar, l, s); }, kBound);
    EXPECT_NE(again, nullptr) << "back in the new clock, or over the corner: "
                              << placed(program.waitForFace(0), bar, l, s).message();
    EXPECT_TRUE(program.running());
}

INSTANTIATE_TEST_SUITE_P(Layouts, TrayRemade,
                         testing::Values(RemadeCase{"windows10-bottom", "ClockWindow"},
                                         RemadeCase{"windows11-22h2", "NotificationArea"}),
                         [](const testing::TestParamInfo<RemadeCase>& i) { return std::string(i.param.name); });

// A clock window made after its notification area: by a shell building its tray, or making its
// clock again a while after it destroyed it. Made by the taskbar's process, or by another one.
struct LateClockCase {
    const char* name;
    bool clockAtStart;    // else the program starts on a notification area without a clock
    bool byThisProcess;   // else the stand-in makes it
};

// A window of the clock's class this process makes in another's notification area.
class ForeignClock {
public:
    ForeignClock(HWND area, const RECT& place) {
        WNDCLASSW wc{};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"TrayClockWClass";
        RegisterClassW(&wc);
        window = CreateWindowExW(0, L"TrayClockWClass", L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, place.left,
                                 place.top, place.right - place.left, place.bottom - place.top, area, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    }
    ~ForeignClock() { DestroyWindow(window); }
    HWND window = nullptr;
};

class ClockMadeLater : public testing::TestWithParam<LateClockCase> {};

TEST_P(ClockMadeLater, TheFaceFloatingMeanwhileGoesIntoTheClockWithinAPoll) {
    const LateClockCase& c = GetParam();
    const TaskbarLayout& l = layout("windows10-bottom");
    TaskbarProcess bar(l, TaskbarProcess::Announce::No);
    ASSERT_NE(bar.clock, nullptr);
    std::optional<ForeignClock> foreign;
    const auto s = e2eLook(150, 60);
    Program program(s);
    if (!c.clockAtStart) {
        ASSERT_TRUE(bar.dropClock());
    }
    program.start();
    if (c.clockAtStart) {
        ASSERT_NE(waitUntilPlaced(program, bar, l, s, testing_support::kStartTimeout), nullptr);
        ASSERT_TRUE(bar.dropClock());
    }
    ASSERT_NE(program.waitForFace(
                  [](HWND f) { return GetAncestor(f, GA_PARENT) == GetDesktopWindow() && testing_support::topmost(f); },
                  c.clockAtStart ? kBound : testing_support::kStartTimeout),
              nullptr) << "with no clock window the face floats";

    if (c.byThisProcess) {
        const RECT monitor{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        foreign.emplace(bar.notify, testing_support::taskbarPlaces(l, monitor, testing_support::runDpi().dotsPerInch).clock);
        ASSERT_NE(foreign->window, nullptr);
        bar.clock = foreign->window;
    } else {
        ASSERT_TRUE(bar.makeClock());
    }
    EXPECT_NE(waitUntilPlaced(program, bar, l, s), nullptr) << "the face must go into the new clock window";
    EXPECT_TRUE(program.running());
}

INSTANTIATE_TEST_SUITE_P(Tray, ClockMadeLater,
                         testing::Values(LateClockCase{"AfterTheArea", false, false},
                                         LateClockCase{"AgainAfterAPause", true, false},
                                         LateClockCase{"ByAnotherProcess", true, true}),
                         [](const testing::TestParamInfo<LateClockCase>& i) { return std::string(i.param.name); });

// The shell gives its taskbar the topmost style back after a full-screen program, which brings it
// above the face with no activation.
TEST(TaskbarTopmostAgain, TheFaceIsBackAboveTheTaskbarWithinAPoll) {
    const TaskbarLayout& l = layout("windows11-22h2");
    TaskbarProcess bar(l, TaskbarProcess::Announce::No);
    ASSERT_NE(bar.notify, nullptr);
    const auto s = e2eLook(0, 0);
    Program program(s);
    program.start();
    HWND face = waitUntilPlaced(program, bar, l, s, testing_support::kStartTimeout);
    ASSERT_NE(face, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return above(face, bar.tray); }, kBound));
    const HWND front = GetForegroundWindow();

    program.suspend();
    SetWindowPos(bar.tray, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    const bool raised = pumpUntil([&] { return above(bar.tray, face); }, kBound);
    program.resume();
    ASSERT_TRUE(raised) << "the taskbar must come above the face";
    EXPECT_EQ(GetForegroundWindow(), front) << "without activation";
    EXPECT_TRUE(pumpUntil([&] { return above(face, bar.tray); }, kBound)) << "the face goes back above it";
}

// A right click on the face with the taskbar at the bottom, the top or the left.
struct MenuCase {
    const char* layout;
    const char* name;
    // Off the menu's far sides, away from the pointer; and a place on the pointer's side.
    std::vector<POINT (*)(const RECT& menu)> farSides;
    POINT (*pointersSide)(const RECT& menu, POINT opened);
};

class MenuOnTheScreen : public testing::TestWithParam<MenuCase> {
protected:
    void SetUp() override {
        const MenuCase& c = GetParam();
        l = &layout(c.layout);
        bar.emplace(*l, TaskbarProcess::Announce::No);
        ASSERT_NE(bar->clock, nullptr);
        ASSERT_TRUE(testing_support::movePointer({GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2}));
        program.start();
        face = waitUntilPlaced(program, *bar, *l, s, testing_support::kStartTimeout);
        ASSERT_NE(face, nullptr);
        // The start-up's hidden menu goes as the pointer leaves it for the face.
        const RECT f = screenRect(face);
        ASSERT_TRUE(testing_support::movePointer({(f.left + f.right) / 2, (f.top + f.bottom) / 2}));
        ASSERT_TRUE(pumpUntil([&] { return !program.waitForWindow(testing_support::isMenu, 0); }, kBound));
    }
    // A right click at the face's middle (inside its clock); the menu it opens, or null.
    HWND openMenu() {
        if (!testing_support::clickWindow(face, true)) return nullptr;
        const RECT f = screenRect(face);
        opened = POINT{(f.left + f.right) / 2, (f.top + f.bottom) / 2};
        return program.waitForWindow([](HWND w) { return testing_support::isMenu(w) && IsWindowVisible(w); }, kBound);
    }
    bool gone(HWND w) { return pumpUntil([&] { return !IsWindow(w); }, kBound); }

    const TaskbarLayout* l = nullptr;
    std::optional<TaskbarProcess> bar;
    skin::SkinRecord s = e2eLook(0, 0);
    Program program{s};
    HWND face = nullptr;
    POINT opened{};
};

TEST_P(MenuOnTheScreen, TheWholeMenuIsOnTheScreenAndClosesOnlyOffItsFarSides) {
    const MenuCase& c = GetParam();
    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    for (const auto farSide : c.farSides) {
        // The taskbar, always on top, last brought to the front as the shell brings it.
        SetWindowPos(bar->tray, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        HWND menu = openMenu();
        ASSERT_NE(menu, nullptr) << "no menu opened";
        const RECT m = screenRect(menu);
        EXPECT_TRUE(m.left >= screen.left && m.top >= screen.top && m.right <= screen.right && m.bottom <= screen.bottom)
            << "the menu at (" << m.left << ", " << m.top << ")-(" << m.right << ", " << m.bottom << ")";
        EXPECT_TRUE(above(menu, bar->tray)) << "the menu lies above the taskbar it opens over";
        EXPECT_EQ(m.right - m.left, platform::twipsToPixels(2415, testing_support::runDpi()));
        // With the menu open nothing of the program shows its periods (its clock stands): a pause;
        // the pointer test's decision is tested in process.
        pumpUntil(nullptr, kStaysOpenMs);
        EXPECT_TRUE(IsWindowVisible(menu)) << "the pointer that opened it keeps it open";
        const POINT side = c.pointersSide(m, opened);
        ASSERT_TRUE(testing_support::movePointer(side));
        pumpUntil(nullptr, kStaysOpenMs);  // as above
        EXPECT_TRUE(IsWindowVisible(menu)) << "on the pointer's side it stays";
        const POINT off = farSide(m);
        ASSERT_TRUE(testing_support::movePointer(off));
        EXPECT_TRUE(gone(menu)) << "off a far side at " << off.x << ", " << off.y << " it closes";
    }
    const HWND editor = testing_support::openEditor(program, face);
    EXPECT_NE(editor, nullptr) << "Options opens the editor";
    EXPECT_TRUE(program.running());
}

POINT offTop(const RECT& m) { return POINT{(m.left + m.right) / 2, m.top - 1}; }
POINT offBottom(const RECT& m) { return POINT{(m.left + m.right) / 2, m.bottom + 1}; }
POINT offLeft(const RECT& m) { return POINT{m.left - 1, (m.top + m.bottom) / 2}; }
POINT offRight(const RECT& m) { return POINT{m.right + 1, (m.top + m.bottom) / 2}; }

INSTANTIATE_TEST_SUITE_P(
    Edges, MenuOnTheScreen,
    testing::Values(
        // Above and to the left of the pointer, as always.
        MenuCase{"windows10-bottom", "Bottom", {offTop, offLeft},
                 [](const RECT&, POINT p) { return POINT{p.x, GetSystemMetrics(SM_CYSCREEN) - 1}; }},
        // Below the pointer: the top of the screen is its side.
        MenuCase{"windows10-top", "Top", {offBottom, offLeft}, [](const RECT&, POINT p) { return POINT{p.x, 0}; }},
        // To the right of the pointer, above it.
        MenuCase{"windows10-left", "Left", {offTop, offRight},
                 [](const RECT& m, POINT) { return POINT{m.left, GetSystemMetrics(SM_CYSCREEN) - 1}; }}),
    [](const testing::TestParamInfo<MenuCase>& i) { return std::string(i.param.name); });

}  // namespace
