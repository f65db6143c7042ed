// Faces on the secondary taskbars, here stand-ins in this process (so that what a face in a bar's
// clock shows is drawn on this screen too): the clock face's picture in each, one face per bar as
// bars come and go, every face new when the clock face is. Each face is laid out and drawn at the
// resolution of its bar, whatever the clock face's: the look's twips there, its font there.
#include "core/secondary_faces.h"
#include "core/taskbar.h"
#include "core/taskbar_restart.h"
#include "face_fixture.h"
#include "platform/win32/dpi.h"
#include "support/drawn_text.h"
#include "support/face_places.h"
#include "support/twips.h"
#include "support/windows.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using testing_support::at;
using testing_support::FaceTest;
using testing_support::kWaitBoundMs;
using testing_support::pumpUntil;
using testing_support::screenPixels;

// In pixels. A face 64 wide placed 4 from the left ends at 68, inside the clock.
constexpr int kClockWidth = 72;

// A "Shell_SecondaryTrayWnd" at a place of the screen, with a "ClockButton" at its right end or none,
// the button as wide as the shell makes it at the bar's resolution.
struct Bar {
    Bar(RECT place, bool withClock, int dpi = 96) {
        using testing_support::kStandInBarColour;
        bar = testing_support::standInWindow(L"Shell_SecondaryTrayWnd", nullptr, place, kStandInBarColour);
        const int width = place.right - place.left;
        const int clockWidth = MulDiv(kClockWidth, dpi, 96);
        if (withClock)
            clock = testing_support::standInWindow(L"ClockButton", bar,
                                                   RECT{width - clockWidth, 0, width, place.bottom - place.top},
                                                   kStandInBarColour);
    }
    ~Bar() { DestroyWindow(bar); }
    Bar(const Bar&) = delete;
    Bar& operator=(const Bar&) = delete;
    HWND bar = nullptr;
    HWND clock = nullptr;
};

// The mirrors' forms of this process, wherever they are.
std::vector<HWND> secondaryFaces() {
    const std::vector<HWND> tops = testing_support::windowsOf(0);
    std::vector<HWND> all = tops;
    for (HWND t : tops) {
        const std::vector<HWND> inside = testing_support::windowsOf(0, t);
        all.insert(all.end(), inside.begin(), inside.end());
    }
    std::vector<HWND> faces;
    for (HWND w : all)
        if (testing_support::windowClass(w) == L"VesmiraForm" &&
            FindWindowExW(w, nullptr, L"VesmiraPictureMirror", nullptr) && IsWindowVisible(w))
            faces.push_back(w);
    return faces;
}

using testing_support::screenRect;

class SecondaryFaces : public FaceTest {
protected:
    // 64 x 30 pixels, 4, 5 pixels inside: it fits a bar's clock.
    static skin::SkinRecord look() {
        auto l = testing_support::faceLook();
        l.Left = static_cast<int16_t>(testing_support::twipsOf(4));
        l.Top = static_cast<int16_t>(testing_support::twipsOf(5));
        l.Width = static_cast<int16_t>(testing_support::twipsOf(64));
        l.Height = static_cast<int16_t>(testing_support::twipsOf(30));
        return l;
    }
    void start() {
        loadFace(look());
        face().show();
        face().tmrTime->setEnabled(false);
        platform::setNowForTest(at(10, 0, 43));
        face().tmrTime_Timer();
    }
    void TearDown() override {
        for (HWND w : standIns_) platform::setWindowDpiForTest(w, std::nullopt);
        bars.clear();
        core::followSecondaryTaskbars();
        FaceTest::TearDown();
    }
    // What the system says of a stand-in's window from now on.
    void setDpiOf(HWND window, int dpi) {
        standIns_.push_back(window);
        platform::setWindowDpiForTest(window, platform::Dpi{dpi});
    }
    core::FrmMain& face() { return core::frmMain(); }
    Bar& addBar(RECT place, bool withClock, int dpi = 96) {
        return *bars.emplace_back(std::make_unique<Bar>(place, withClock, dpi));
    }
    bool showsTheFace(HWND secondary) {
        return pumpUntil([&] {
            const auto own = screenPixels(screenRect(face().Picture1->hwnd()));
            return own == screenPixels(screenRect(FindWindowExW(secondary, nullptr, nullptr, nullptr))) &&
                   std::count(own.begin(), own.end(), RGB(0xFF, 0xFF, 0xFF)) > 20;
        }, kWaitBoundMs);
    }

    std::vector<std::unique_ptr<Bar>> bars;

private:
    std::vector<HWND> standIns_;
};

TEST_F(SecondaryFaces, ABarsClockHoldsTheFacesPictureAtLeftTopAndEachTickShowsThere) {
    start();
    const Bar& bar = addBar(RECT{300, 600, 1000, 640}, true);
    core::followSecondaryTaskbars();
    const auto faces = secondaryFaces();
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_TRUE(testing_support::inTheClock(faces[0], bar.clock, look()));
    EXPECT_TRUE(showsTheFace(faces[0]));
    const auto before = screenPixels(screenRect(faces[0]));

    platform::setNowForTest(at(23, 58, 1));
    face().tmrTime_Timer();
    EXPECT_TRUE(showsTheFace(faces[0])) << "the new minute on both";
    EXPECT_NE(screenPixels(screenRect(faces[0])), before);
}

TEST_F(SecondaryFaces, ABarWithoutAClockHasTheFaceFloatingOverItsClockCorner) {
    start();
    const Bar& bar = addBar(RECT{300, 600, 1000, 648}, false);
    core::followSecondaryTaskbars();
    const auto faces = secondaryFaces();
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_TRUE(testing_support::floatsOverTheCorner(faces[0], bar.bar, look()));
    EXPECT_TRUE(showsTheFace(faces[0]));

    SetWindowPos(bar.bar, nullptr, 200, 0, 600, 48, SWP_NOZORDER | SWP_NOACTIVATE);
    core::followSecondaryTaskbars();
    EXPECT_TRUE(testing_support::floatsOverTheCorner(faces[0], bar.bar, look())) << "it follows the bar";
}

TEST_F(SecondaryFaces, OneFacePerBarAsBarsComeAndGo) {
    start();
    addBar(RECT{300, 600, 1000, 640}, true);
    addBar(RECT{300, 0, 1000, 48}, false);
    core::followSecondaryTaskbars();
    const auto two = secondaryFaces();
    EXPECT_EQ(two.size(), 2u);
    core::followSecondaryTaskbars();
    // Compares window handles, so faces destroyed and made again would fail even though their
    // number is the same.
    EXPECT_EQ(secondaryFaces(), two) << "nothing changed: the same faces";

    // This bar has a clock, so its face is destroyed with it. The follow call then meets a face
    // whose window is already gone.
    bars.erase(bars.begin());
    core::followSecondaryTaskbars();
    EXPECT_EQ(secondaryFaces().size(), 1u) << "the face went with its bar";
    addBar(RECT{300, 600, 1000, 640}, true);
    addBar(RECT{0, 300, 600, 340}, true);
    core::followSecondaryTaskbars();
    // One floating face is left from before, and the two new bars add one each.
    EXPECT_EQ(secondaryFaces().size(), 3u);
    bars.clear();
    core::followSecondaryTaskbars();
    EXPECT_TRUE(secondaryFaces().empty());
}

TEST_F(SecondaryFaces, ANewClockFaceGivesEveryBarANewFace) {
    start();
    addBar(RECT{300, 600, 1000, 640}, true);
    core::followSecondaryTaskbars();
    const auto old = secondaryFaces();
    ASSERT_EQ(old.size(), 1u);
    // The bar stays, so it is the missing clock face alone that must take the mirror away.
    core::frmMain.unload();
    core::followSecondaryTaskbars();
    EXPECT_TRUE(secondaryFaces().empty()) << "no clock face, nothing to show";
    start();
    core::followSecondaryTaskbars();
    const auto rebuilt = secondaryFaces();
    ASSERT_EQ(rebuilt.size(), 1u);
    // The mirror must be a new window, not the old one joined to the new clock face; the last
    // check shows that it displays the new face's drawing.
    EXPECT_FALSE(IsWindow(old[0]));
    EXPECT_TRUE(showsTheFace(rebuilt[0]));
}


// The client area of a window on the screen.
RECT clientOnScreen(HWND w) {
    RECT r{};
    GetClientRect(w, &r);
    MapWindowPoints(w, HWND_DESKTOP, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

std::string text(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + "x" +
           std::to_string(r.bottom - r.top);
}

enum class Layout { InClockButton, Floating };

struct DpiCase {
    int primary;
    int secondary;
    Layout layout;
    int secondaryAfter;  // the secondary monitor's scaling changed
};

constexpr COLORREF kBack = RGB(0, 0, 0x80);

class SecondaryFacesAtTheirDpi : public SecondaryFaces {
protected:
    // The face shows the time as a box of its resolution would: its ink as high and as wide as
    // GDI's in the look's font there, every other pixel of its client area the back colour.
    static bool drawnAt(HWND face, int dpi, const std::wstring& time, std::string& why) {
        const HWND inner = FindWindowExW(face, nullptr, nullptr, nullptr);
        const RECT client = clientOnScreen(inner ? inner : face);
        const int width = client.right - client.left;
        const auto pixels = screenPixels(client);
        const RECT ink = testing_support::inkOf(pixels, width, kBack);
        const RECT want = testing_support::referenceInk(time, L"Arial", 12.0f, true, dpi);
        const int stray = testing_support::strayPixels(pixels, width, kBack, ink);
        why = "ink " + text(ink) + ", GDI's " + text(want) + ", " + std::to_string(stray) + " stray pixels";
        return ink.right > 0 && std::abs((ink.bottom - ink.top) - (want.bottom - want.top)) <= 1 &&
               std::abs((ink.right - ink.left) - (want.right - want.left)) <= 2 && std::abs(ink.top - want.top) <= 1 &&
               stray == 0;
    }

    // The face on `bar` at `dpi`: its twips there, in the clock button or over the bar's clock corner.
    static testing::AssertionResult placedOn(HWND face, const Bar& bar, int dpi) {
        if (bar.clock) return testing_support::inTheClock(face, bar.clock, look(), platform::Dpi{dpi});
        return testing_support::floatsOverTheCorner(face, bar.bar, look(), platform::Dpi{dpi});
    }
};

TEST_F(SecondaryFacesAtTheirDpi, EachFaceIsLaidOutAndDrawnAtItsBarsDpiAndFollowsAChangeOfIt) {
    const int run = testing_support::runDpi().dotsPerInch;
    const DpiCase cases[] = {
        {run, 192, Layout::InClockButton, 120}, {run, 192, Layout::Floating, 96},     {run, 72, Layout::InClockButton, run},
        {144, 96, Layout::InClockButton, 144},  {120, 144, Layout::Floating, 72},    {run, run, Layout::InClockButton, 192},
    };
    for (const DpiCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "primary at " << c.primary << " dpi, secondary at " << c.secondary << " then "
                                        << c.secondaryAfter << (c.layout == Layout::Floating ? ", floating" : ", in its clock"));
        // Room for the face at the highest of these resolutions.
        testing_support::StandInTaskbar primary(RECT{0, 640, 600, 740}, RECT{300, 0, 600, 100}, RECT{0, 0, 200, 100});
        start();
        core::AttachToTaskbar(face(), 0);
        setDpiOf(primary.clock, c.primary);
        core::followTaskbar();
        ASSERT_TRUE(pumpUntil([&] { return face().dpi().dotsPerInch == c.primary; }, testing_support::kWaitBoundMs))
            << "the clock face at its taskbar's resolution";
        const Bar& bar = addBar(RECT{300, 200, 1000, 200 + MulDiv(48, 192, 96)}, c.layout == Layout::InClockButton, 192);
        setDpiOf(bar.clock ? bar.clock : bar.bar, c.secondary);
        core::followSecondaryTaskbars();
        auto faces = secondaryFaces();
        ASSERT_EQ(faces.size(), 1u);
        EXPECT_TRUE(placedOn(faces[0], bar, c.secondary)) << "at once, in its bar's pixels";
        std::string why;
        EXPECT_TRUE(pumpUntil([&] { return drawnAt(faces[0], c.secondary, L"10:00", why); }, kWaitBoundMs)) << why;
        EXPECT_TRUE(pumpUntil([&] { return drawnAt(face().Picture1->hwnd(), c.primary, L"10:00", why); }, kWaitBoundMs))
            << "the clock face at its own: " << why;

        platform::setNowForTest(at(23, 58, 1));
        face().tmrTime_Timer();
        EXPECT_TRUE(pumpUntil([&] { return drawnAt(faces[0], c.secondary, L"23:58", why); }, kWaitBoundMs))
            << "a new minute: " << why;

        setDpiOf(bar.clock ? bar.clock : bar.bar, c.secondaryAfter);
        core::followSecondaryTaskbars();
        faces = secondaryFaces();
        ASSERT_EQ(faces.size(), 1u);
        EXPECT_TRUE(placedOn(faces[0], bar, c.secondaryAfter)) << "the bar's new scaling within one look";
        EXPECT_TRUE(pumpUntil([&] { return drawnAt(faces[0], c.secondaryAfter, L"23:58", why); }, kWaitBoundMs)) << why;
        bars.clear();
        core::followSecondaryTaskbars();
        SetParent(face().hwnd(), nullptr);
        core::frmMain.unload();
        platform::runIdleWork();
    }
}

// Two bars at one other resolution share one drawing a change; a look with nothing new draws nothing.
TEST_F(SecondaryFacesAtTheirDpi, FacesAtOneDpiShareOneDrawingMadeOnlyWhenTheTimeChanges) {
    const int run = testing_support::runDpi().dotsPerInch;
    const int other = run == 144 ? 96 : 144;
    start();
    const Bar& a = addBar(RECT{300, 600, 1000, 600 + MulDiv(40, other, 96)}, true, other);
    const Bar& b = addBar(RECT{300, 0, 1000, 48}, false);
    const Bar& same = addBar(RECT{0, 300, 600, 340}, true);
    setDpiOf(a.clock, other);
    setDpiOf(b.bar, other);
    core::followSecondaryTaskbars();
    ASSERT_EQ(secondaryFaces().size(), 3u);
    (void)same;
    const int before = face().Picture1->replayedDraws();
    platform::setNowForTest(at(10, 0, 50));
    face().tmrTime_Timer();
    core::followSecondaryTaskbars();
    EXPECT_EQ(face().Picture1->replayedDraws(), before) << "the same minute: nothing drawn again";
    platform::setNowForTest(at(10, 1, 0));
    face().tmrTime_Timer();
    EXPECT_EQ(face().Picture1->replayedDraws(), before + 1) << "a new minute: one drawing for both faces at " << other;
    for (int i = 0; i < 3; ++i) core::followSecondaryTaskbars();
    EXPECT_EQ(face().Picture1->replayedDraws(), before + 1) << "polls draw nothing";
    std::string why;
    for (HWND f : secondaryFaces()) {
        const int dpi = GetAncestor(f, GA_PARENT) == same.clock ? run : other;
        EXPECT_TRUE(pumpUntil([&] { return drawnAt(f, dpi, L"10:01", why); }, kWaitBoundMs)) << dpi << " dpi: " << why;
    }
}

}  // namespace
