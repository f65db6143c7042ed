// Faces on every taskbar with two monitors side by side (scripts/two-monitors gives Wine two): the
// stand-in primary taskbar on the first, stand-in secondary ones on the second, each in a process
// of its own, in Windows 10's layout (the bar's "ClockButton") and Windows 11's (none); and the
// monitors coming and going under a running program: unplugged, plugged in again, the machine
// asleep and awake, the primary taskbar moved to the other monitor and back. With one monitor
// these tests are skipped.
#include "e2e/driving.h"
#include "e2e/editor_road.h"
#include "e2e/face_checks.h"
#include "e2e/program.h"
#include "e2e/secondary_taskbar_process.h"
#include "e2e/taskbar_process.h"
#include "support/face_places.h"
#include "support/input.h"
#include "platform/win32/screen.h"
#include "support/system_dialogs.h"
#include "support/twips.h"
#include "support/windows.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace testing_support;
using Layout = SecondaryTaskbarProcess::Layout;

// Ticks are 300 ms and polls 250 ms; the bound leaves room for a busy machine.
constexpr unsigned kBound = testing_support::kWaitBoundMs;
constexpr COLORREF kRed = RGB(0xFF, 0, 0);
constexpr int kGapAbovePointer = 20;

// Small enough for a bar's clock button: 64 x 30 pixels, 4, 5 pixels inside.
skin::SkinRecord look() {
    auto l = e2eLook();
    l.Left = static_cast<int16_t>(testing_support::twipsOf(4));
    l.Top = static_cast<int16_t>(testing_support::twipsOf(5));
    l.Width = static_cast<int16_t>(testing_support::twipsOf(64));
    l.Height = static_cast<int16_t>(testing_support::twipsOf(30));
    return l;
}

using testing_support::screenRect;

SIZE sizeOf(const RECT& r) { return SIZE{r.right - r.left, r.bottom - r.top}; }

BOOL CALLBACK addMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM out) {
    MONITORINFO info{sizeof(info)};
    GetMonitorInfoW(monitor, &info);
    if (!(info.dwFlags & MONITORINFOF_PRIMARY)) reinterpret_cast<std::vector<RECT>*>(out)->push_back(info.rcMonitor);
    return TRUE;
}

RECT primaryMonitor() {
    MONITORINFO info{sizeof(info)};
    GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &info);
    return info.rcMonitor;
}

// The first monitor that is not the primary one.
std::optional<RECT> secondMonitor() {
    std::vector<RECT> others;
    EnumDisplayMonitors(nullptr, nullptr, addMonitor, reinterpret_cast<LPARAM>(&others));
    if (others.empty()) return std::nullopt;
    return others.front();
}

bool inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right && inner.bottom <= outer.bottom;
}

// The clock face or one of its mirrors: a form that never takes the activation.
bool isFaceWindow(HWND w) {
    return windowClass(w) == L"VesmiraForm" && (GetWindowLongW(w, GWL_EXSTYLE) & WS_EX_NOACTIVATE);
}
bool isSecondaryFace(HWND w) {
    return isFaceWindow(w) && FindWindowExW(w, nullptr, L"VesmiraPictureMirror", nullptr) != nullptr;
}

std::vector<HWND> secondaryFaces(const Program& program) {
    std::vector<HWND> faces;
    for (HWND w : program.windows())
        if (isSecondaryFace(w) && IsWindowVisible(w)) faces.push_back(w);
    return faces;
}

// The program's faces and what they are made of, the tooltips included.
int faceWindows(const Program& program) {
    int n = 0;
    for (HWND w : program.windows()) {
        const std::wstring cls = windowClass(w);
        n += isFaceWindow(w) || cls == L"VesmiraPictureBox" || cls == L"VesmiraPictureMirror" ||
             lstrcmpiW(cls.c_str(), L"tooltips_class32") == 0;
    }
    return n;
}

// The mirrors of the clock face the program has, shown or not.
int mirrorWindows(const Program& program) {
    int n = 0;
    for (HWND w : program.windows()) n += windowClass(w) == L"VesmiraPictureMirror";
    return n;
}

class TwoMonitors : public testing::TestWithParam<Layout> {
protected:
    void SetUp() override {
        monitor = secondMonitor();
        if (!monitor) GTEST_SKIP() << "one monitor only";
        if (GetParam() == Layout::Windows10) {
            primary.emplace(RECT{0, 984, 1280, 1024}, RECT{1000, 0, 1280, 40}, RECT{200, 0, 280, 40},
                            TaskbarProcess::Announce::No);
        } else {
            primary.emplace(RECT{0, 976, 1280, 1024}, RECT{1000, 0, 1280, 48}, TaskbarProcess::Announce::No);
        }
        ASSERT_NE(primary->notify, nullptr) << "the stand-in taskbar did not come up";
    }

    int barHeight() const { return GetParam() == Layout::Windows10 ? 40 : 48; }
    // A bar's place at the foot of a monitor, or at its top.
    RECT barPlace(const RECT& on, bool atTop = false) const {
        RECT place = on;
        if (atTop) place.bottom = place.top + barHeight();
        else place.top = place.bottom - barHeight();
        return place;
    }
    // A secondary bar at the foot of the second monitor, or at its top.
    std::unique_ptr<SecondaryTaskbarProcess> secondaryBar(bool atTop = false) {
        auto bar = std::make_unique<SecondaryTaskbarProcess>(barPlace(*monitor, atTop), GetParam());
        EXPECT_NE(bar->bar, nullptr) << "the stand-in secondary taskbar did not come up";
        return bar;
    }

    // Where the primary face goes: the classic clock, or over the bar's clock corner (these
    // stand-ins have no Start button: the whole window shows).
    bool primaryInPlace(HWND face) const {
        if (GetParam() == Layout::Windows10) return inTheClock(face, primary->clock, look());
        return floatsOverTheCorner(face, primary->tray, look());
    }
    // The face on a secondary bar: in its clock button at Left, Top, or floating over its clock corner.
    bool onBar(HWND face, const SecondaryTaskbarProcess& bar) const {
        if (GetParam() == Layout::Windows10) return inTheClock(face, bar.clock, look());
        return floatsOverTheCorner(face, bar.bar, look());
    }

    HWND startProgram() {
        program.emplace(look());
        program->start();
        const HWND face = program->waitForFace([&](HWND f) { return primaryInPlace(f); }, kStartTimeout);
        EXPECT_NE(face, nullptr) << "the clock face must be on the primary taskbar";
        return face;
    }
    // The program's one face on each of the bars, in their order; empty while that is not so.
    std::vector<HWND> facesOn(const std::vector<const SecondaryTaskbarProcess*>& bars) const {
        std::vector<HWND> faces = secondaryFaces(*program);
        if (faces.size() != bars.size()) return {};
        std::vector<HWND> ordered;
        for (const auto* bar : bars)
            for (HWND f : faces)
                if (onBar(f, *bar)) ordered.push_back(f);
        return ordered.size() == bars.size() ? ordered : std::vector<HWND>{};
    }
    HWND waitForFaceOn(const SecondaryTaskbarProcess& bar) const {
        std::vector<HWND> faces;
        pumpUntil([&] { return !(faces = facesOn({&bar})).empty(); }, kBound);
        return faces.empty() ? nullptr : faces.front();
    }

    std::optional<RECT> monitor;
    std::optional<TaskbarProcess> primary;
    std::optional<Program> program;
};

TEST_P(TwoMonitors, EachTaskbarShowsTheSameFaceWithItsTooltipAndMenu) {
    auto bar = secondaryBar();
    ASSERT_NE(bar->bar, nullptr);
    const HWND face = startProgram();
    ASSERT_NE(face, nullptr);
    const HWND secondary = waitForFaceOn(*bar);
    ASSERT_NE(secondary, nullptr) << "the secondary taskbar must have a face, in its place";
    EXPECT_EQ(sizeOf(screenRect(secondary)).cx, sizeOf(screenRect(face)).cx);
    EXPECT_EQ(sizeOf(screenRect(secondary)).cy, sizeOf(screenRect(face)).cy);
    const LONG ex = GetWindowLongW(secondary, GWL_EXSTYLE);
    EXPECT_TRUE(ex & WS_EX_NOACTIVATE) << "it takes no activation";
    EXPECT_TRUE(ex & WS_EX_TOOLWINDOW) << "no taskbar button, not in Alt+Tab";
    if (GetParam() == Layout::Windows11) {
        // Only top-level windows show on this screen: a child of another process's window is not drawn.
        EXPECT_TRUE(pumpUntil([&] {
            const auto c = sample(screenRect(face), RGB(0, 0, 0x80), RGB(0xFF, 0xFF, 0));
            return c.text > 20 && screenPixels(screenRect(face)) == screenPixels(screenRect(secondary));
        }, kBound)) << "the same pixels on both faces";
    }
    std::wstring tip;
    EXPECT_TRUE(pumpUntil([&] {
        tip = toolTipOf(program->pid(), secondary);
        return tip.find(L" | ") != std::wstring::npos;
    }, kBound)) << "the secondary face's tooltip shows the time and the date, not " << testing::PrintToString(tip);
    EXPECT_NE(toolTipOf(program->pid(), face).find(L" | "), std::wstring::npos) << "and so does the primary's";
    // A screen reader reads the same name on both: the time and the date.
    EXPECT_TRUE(pumpUntil([&] {
        const std::wstring name = windowText(face);
        return name.find(L", ") != std::wstring::npos && windowText(secondary) == name;
    }, kBound)) << "the secondary face is named as the primary, not " << testing::PrintToString(windowText(secondary));

    const RECT r = screenRect(secondary);
    const POINT pointer{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ASSERT_TRUE(clickWindow(secondary, true));
    const HWND menu = program->waitForWindow([](HWND w) { return isMenu(w) && IsWindowVisible(w); }, kBound);
    ASSERT_NE(menu, nullptr) << "a right click on the secondary face opens the menu";
    const RECT m = screenRect(menu);
    EXPECT_EQ(m.right, pointer.x) << "at the pointer";
    EXPECT_EQ(m.bottom, pointer.y - kGapAbovePointer);
    EXPECT_TRUE(inside(m, *monitor)) << "wholly on the second monitor";
    EXPECT_TRUE(program->running());
}

TEST_P(TwoMonitors, AFaceGoesWithItsTaskbarAndComesWithANewOne) {
    const HWND face = startProgram();
    ASSERT_NE(face, nullptr);
    const RECT primaryPlace = screenRect(face);
    // The look's tooltip is there once the first ticks are done.
    ASSERT_TRUE(pumpUntil([&] { return !toolTipOf(program->pid(), face).empty(); }, kBound));
    const int alone = faceWindows(*program);
    auto bar = secondaryBar();
    ASSERT_NE(bar->bar, nullptr);
    ASSERT_NE(waitForFaceOn(*bar), nullptr);
    EXPECT_GT(faceWindows(*program), alone);

    const HWND gone = bar->bar;
    ASSERT_TRUE(bar->close());
    EXPECT_TRUE(pumpUntil([&] { return secondaryFaces(*program).empty() && faceWindows(*program) == alone; }, kBound))
        << "the face goes with its taskbar and leaves no window behind";
    EXPECT_EQ(program->waitForFace(0), face) << "the primary face stays as it was";
    const RECT primaryNow = screenRect(face);
    EXPECT_TRUE(EqualRect(&primaryPlace, &primaryNow));
    EXPECT_TRUE(primaryInPlace(face));

    // As after a display change: the bar made again, with a new handle.
    bar = secondaryBar();
    ASSERT_NE(bar->bar, nullptr);
    EXPECT_NE(bar->bar, gone);
    EXPECT_NE(waitForFaceOn(*bar), nullptr) << "the new taskbar gets its face";
    // Two ticks later (polls come between), still one.
    ASSERT_TRUE(secondsPass(program->pid(), face, 2)) << "the clock does not tick";
    EXPECT_EQ(secondaryFaces(*program).size(), 1u) << "exactly one face per taskbar";
    EXPECT_EQ(program->waitForFace(0), face);
}

TEST_P(TwoMonitors, TwoSecondaryTaskbarsTwoFaces) {
    auto foot = secondaryBar();
    auto top = secondaryBar(true);
    ASSERT_NE(foot->bar, nullptr);
    ASSERT_NE(top->bar, nullptr);
    ASSERT_NE(startProgram(), nullptr);
    std::vector<HWND> faces;
    EXPECT_TRUE(pumpUntil([&] { return !(faces = facesOn({foot.get(), top.get()})).empty(); }, kBound))
        << "one face on each";
    ASSERT_TRUE(top->close());
    EXPECT_TRUE(pumpUntil([&] { return !facesOn({foot.get()}).empty(); }, kBound)) << "the other one stays";
}

// The shell ends and starts again: every taskbar new, the primary one announcing itself.
TEST_P(TwoMonitors, TaskbarCreatedBringsEveryFaceBack) {
    auto bar = secondaryBar();
    ASSERT_NE(bar->bar, nullptr);
    ASSERT_NE(startProgram(), nullptr);
    ASSERT_NE(waitForFaceOn(*bar), nullptr);
    primary->terminate();
    ASSERT_TRUE(bar->close());
    primary.reset();
    ASSERT_TRUE(pumpUntil([&] { return secondaryFaces(*program).empty(); }, kBound));

    bar = secondaryBar();
    ASSERT_NE(bar->bar, nullptr);
    if (GetParam() == Layout::Windows10) {
        primary.emplace(RECT{0, 984, 1280, 1024}, RECT{1000, 0, 1280, 40}, RECT{200, 0, 280, 40},
                        TaskbarProcess::Announce::Yes);
    } else {
        primary.emplace(RECT{0, 976, 1280, 1024}, RECT{1000, 0, 1280, 48}, TaskbarProcess::Announce::Yes);
    }
    ASSERT_NE(primary->notify, nullptr);
    EXPECT_NE(program->waitForFace([&](HWND f) { return primaryInPlace(f); }, kBound), nullptr)
        << "the primary face on the new taskbar";
    EXPECT_NE(waitForFaceOn(*bar), nullptr) << "and a face on the new secondary one";
}

// The editor opened from the secondary face; the new colour seen on the screen where the faces
// float (Windows 11's layout).
TEST_P(TwoMonitors, ACommitWithANewColourShowsOnEveryFace) {
    auto bar = secondaryBar();
    ASSERT_NE(bar->bar, nullptr);
    const HWND face = startProgram();
    ASSERT_NE(face, nullptr);
    const HWND secondary = waitForFaceOn(*bar);
    ASSERT_NE(secondary, nullptr);

    const HWND editor = openEditor(*program, secondary);
    ASSERT_NE(editor, nullptr);
    const HWND textColour = descendantAt(editor, descendantWithText(editor, L"VesmiraFrame", L"Цвет и фон"),
                                         L"VesmiraPictureBox", {240, 720, 2295, 735});
    ASSERT_NE(textColour, nullptr);
    ASSERT_TRUE(clickWindow(textColour));
    HWND dialog = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return (dialog = findSystemDialog(program->pid())) != nullptr; }, kBound));
    chooseColour(dialog, kRed);
    ASSERT_TRUE(pumpUntil([&] { return findSystemDialog(program->pid()) == nullptr; }, kBound));
    ASSERT_TRUE(clickWindow(descendantWithText(editor, L"Button", L"ОК")));

    const bool onScreen = GetParam() == Layout::Windows11;
    const auto red = [&](HWND w) { return !onScreen || sample(screenRect(w), RGB(0, 0, 0x80), kRed).text > 20; };
    HWND rebuilt = nullptr;
    HWND rebuiltSecondary = nullptr;
    EXPECT_TRUE(pumpUntil([&] {
        rebuilt = program->waitForFace(0);
        const auto faces = facesOn({bar.get()});
        rebuiltSecondary = faces.empty() ? nullptr : faces.front();
        return rebuilt && rebuiltSecondary && !IsWindow(face) && !IsWindow(secondary) && primaryInPlace(rebuilt) &&
               red(rebuilt) && red(rebuiltSecondary);
    }, kBound)) << "both faces rebuilt in their places" << (onScreen ? ", the time red on each" : "");
    EXPECT_EQ(secondaryFaces(*program).size(), 1u);
    EXPECT_TRUE(program->running());
}

// What the system tells every top-level window of the program when monitors change.
void tellProgram(const Program& program, UINT message, WPARAM wParam, LPARAM lParam) {
    for (HWND w : program.windows())
        if (GetAncestor(w, GA_PARENT) == GetDesktopWindow()) PostMessageW(w, message, wParam, lParam);
}

bool menuShown(const Program& program) {
    return program.waitForWindow([](HWND w) { return isMenu(w) && IsWindowVisible(w); }, 0) != nullptr;
}

// A right click on a face opens the menu wholly on the monitor of that face; the pointer moved up
// off it closes it again.
void expectMenuOnMonitorOf(const Program& program, HWND face) {
    const HMONITOR clicked = MonitorFromWindow(face, MONITOR_DEFAULTTONULL);
    MONITORINFO info{sizeof(info)};
    GetMonitorInfoW(clicked, &info);
    ASSERT_TRUE(clickWindow(face, true));
    const HWND menu = program.waitForWindow([](HWND w) { return isMenu(w) && IsWindowVisible(w); }, kBound);
    ASSERT_NE(menu, nullptr) << "a right click opens the menu";
    EXPECT_TRUE(inside(screenRect(menu), info.rcMonitor)) << "on the monitor that was clicked";
    const RECT m = screenRect(menu);
    ASSERT_TRUE(movePointer(POINT{(m.left + m.right) / 2, std::max<LONG>(m.top - 40, info.rcMonitor.top)}));
    EXPECT_TRUE(pumpUntil([&] { return !menuShown(program); }, kBound)) << "the menu closes as the pointer leaves it";
}

// Each step changes the monitors as the shell shows it (its bars gone, made anew with new handles,
// the primary one moved) and sends what the system sends; after each, every face is on its bar
// and no other face is left, while the program's ticks go on.
TEST_P(TwoMonitors, EveryFaceFollowsMonitorsThatComeAndGo) {
    const HWND face = startProgram();
    ASSERT_NE(face, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !toolTipOf(program->pid(), face).empty(); }, kBound));
    const RECT first = primaryMonitor();
    const RECT primaryTray = screenRect(primary->tray);
    const RECT primaryNotify = placeInParent(primary->notify);
    std::unique_ptr<SecondaryTaskbarProcess> bar = secondaryBar();
    ASSERT_NE(bar->bar, nullptr);
    ASSERT_NE(waitForFaceOn(*bar), nullptr);

    // The primary taskbar to the foot of a monitor, its notification area at the same distance from its right end.
    const auto movePrimary = [&](const RECT& on) {
        const RECT place = barPlace(on);
        const int width = place.right - place.left;
        const int fromRight = (primaryTray.right - primaryTray.left) - primaryNotify.left;
        SetWindowPos(primary->tray, nullptr, place.left, place.top, width, primaryTray.bottom - primaryTray.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        SetWindowPos(primary->notify, nullptr, width - fromRight, primaryNotify.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    };
    const LPARAM size = MAKELPARAM(2304, 1024);
    struct Step {
        const char* what;
        std::function<void()> change;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        bool withSecondary;
        bool primaryOnFirst;
        bool click = false;
    };
    const Step steps[] = {
        {"the second monitor unplugged", [&] { ASSERT_TRUE(bar->close()); bar.reset(); }, WM_DISPLAYCHANGE, 32, size,
         false, true},
        {"plugged in again", [&] { bar = secondaryBar(); }, WM_DISPLAYCHANGE, 32, size, true, true},
        {"asleep, the bars made anew on waking",
         [&] {
             tellProgram(*program, WM_POWERBROADCAST, PBT_APMSUSPEND, 0);
             ASSERT_TRUE(bar->remake(barPlace(*monitor)));
         },
         WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0, true, true},
        {"the primary taskbar moved to the second monitor",
         [&] {
             movePrimary(*monitor);
             ASSERT_TRUE(bar->remake(barPlace(first)));
         },
         WM_DISPLAYCHANGE, 32, size, true, false, true},
        {"the work area changed", [] {}, WM_SETTINGCHANGE, SPI_SETWORKAREA, 0, true, false},
        {"and back to the first",
         [&] {
             movePrimary(first);
             ASSERT_TRUE(bar->remake(barPlace(*monitor)));
         },
         WM_DISPLAYCHANGE, 32, size, true, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        ASSERT_TRUE(!step.withSecondary || (bar && bar->bar)) << "the stand-in bar did not come up";
        tellProgram(*program, step.message, step.wParam, step.lParam);
        const auto inPlace = [&] {
            if (step.withSecondary ? facesOn({bar.get()}).empty() : !secondaryFaces(*program).empty()) return false;
            return program->waitForFace(0) == face && primaryInPlace(face) &&
                   mirrorWindows(*program) == (step.withSecondary ? 1 : 0);
        };
        EXPECT_TRUE(pumpUntil(inPlace, kBound)) << "every face on its bar, no other: " << secondaryFaces(*program).size()
                                                << " secondary faces shown, " << mirrorWindows(*program) << " in all";
        const HMONITOR primaryOn = MonitorFromWindow(primary->tray, MONITOR_DEFAULTTONULL);
        EXPECT_EQ(primaryOn == MonitorFromPoint(POINT{first.left, first.top}, MONITOR_DEFAULTTONULL), step.primaryOnFirst);
        // Two ticks later (polls come between), still so.
        ASSERT_TRUE(secondsPass(program->pid(), face, 2)) << "the clock does not tick";
        EXPECT_TRUE(inPlace()) << "and stays so";
        // The clock face, now on the second monitor. (Under Xephyr the pointer, once on the second
        // monitor, comes back to the first no further right than the second is wide: the face on
        // the first monitor's bar, at its right end, cannot be clicked.)
        if (step.click) expectMenuOnMonitorOf(*program, face);
    }
    EXPECT_TRUE(program->running());
}

INSTANTIATE_TEST_SUITE_P(Layouts, TwoMonitors, testing::Values(Layout::Windows10, Layout::Windows11),
                         [](const testing::TestParamInfo<Layout>& i) {
                             return std::string(i.param == Layout::Windows10 ? "Windows10" : "Windows11");
                         });

}  // namespace
