// Faces on the secondary taskbars, here stand-ins in this process (so that what a face in a bar's
// clock shows is drawn on this screen too): the clock face's picture in each, one face per bar as
// bars come and go, every face new when the clock face is.
#include "core/secondary_faces.h"
#include "face_fixture.h"
#include "support/twips.h"
#include "support/windows.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using testing_support::at;
using testing_support::FaceTest;
using testing_support::pumpUntil;
using testing_support::screenPixels;

// The longest wait, in milliseconds, for a mirror to show the same as the face.
constexpr unsigned kBound = 2000;
// In pixels. A face 64 wide placed 4 from the left ends at 68, inside the clock.
constexpr int kClockWidth = 72;

// A "Shell_SecondaryTrayWnd" at a place of the screen, with a "ClockButton" at its right end or none.
struct Bar {
    Bar(RECT place, bool withClock) {
        // Window classes last as long as the process, so later bars use the classes registered by
        // the first one.
        for (const wchar_t* cls : {L"Shell_SecondaryTrayWnd", L"ClockButton"}) {
            WNDCLASSW wc{};
            wc.lpfnWndProc = DefWindowProcW;
            wc.hInstance = GetModuleHandleW(nullptr);
            wc.hbrBackground = CreateSolidBrush(RGB(0x20, 0x20, 0x80));
            wc.lpszClassName = cls;
            RegisterClassW(&wc);
        }
        const int width = place.right - place.left;
        const int height = place.bottom - place.top;
        bar = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, L"Shell_SecondaryTrayWnd", L"", WS_POPUP | WS_VISIBLE,
                              place.left, place.top, width, height, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        // The clock takes the last 72 pixels: in a bar 700 wide it starts at 628. WS_CLIPCHILDREN
        // keeps its background from being painted over a face placed inside it.
        if (withClock)
            clock = CreateWindowExW(0, L"ClockButton", L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, width - kClockWidth, 0,
                                    kClockWidth, height, bar, nullptr, GetModuleHandleW(nullptr), nullptr);
    }
    // Destroying the bar destroys its child windows too: the clock and any face inside it.
    ~Bar() { DestroyWindow(bar); }
    // A copy would destroy the same window a second time.
    Bar(const Bar&) = delete;
    Bar& operator=(const Bar&) = delete;
    HWND bar = nullptr;
    // Stays null for a bar made without a clock.
    HWND clock = nullptr;
};

BOOL CALLBACK collect(HWND w, LPARAM out) {
    reinterpret_cast<std::vector<HWND>*>(out)->push_back(w);
    return TRUE;
}

// The mirrors' forms of this process, wherever they are.
std::vector<HWND> secondaryFaces() {
    std::vector<HWND> tops;
    EnumWindows(collect, reinterpret_cast<LPARAM>(&tops));
    // A floating face is a top-level window, while one in a clock lies two levels below its bar,
    // so both lists are needed; EnumChildWindows goes through all levels. The results go into a
    // copy because `tops` must not grow while it is being walked.
    std::vector<HWND> all = tops;
    for (HWND t : tops) EnumChildWindows(t, collect, reinterpret_cast<LPARAM>(&all));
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
    void start() {
        auto look = testing_support::faceLook();
        look.Left = static_cast<int16_t>(testing_support::twipsOf(4));
        look.Top = static_cast<int16_t>(testing_support::twipsOf(5));
        look.Width = static_cast<int16_t>(testing_support::twipsOf(64));
        look.Height = static_cast<int16_t>(testing_support::twipsOf(30));
        loadFace(look);
        face().show();
        // From here on only the tests' own calls to tmrTime_Timer draw, so the picture cannot
        // change between two readings of the screen.
        face().tmrTime->setEnabled(false);
        platform::setNowForTest(at(10, 0, 43));
        face().tmrTime_Timer();
    }
    // With the bars gone, the follow call drops their faces while the clock face still exists; the
    // base class unloads that one last.
    void TearDown() override {
        bars.clear();
        core::followSecondaryTaskbars();
        FaceTest::TearDown();
    }
    core::FrmMain& face() { return core::frmMain(); }
    // The reference stays good as more bars are added, since the vector moves only the pointers.
    // It ends when that bar is erased or the list is cleared.
    Bar& addBar(RECT place, bool withClock) { return *bars.emplace_back(std::make_unique<Bar>(place, withClock)); }
    // Compares the screen under the face's picture box with the screen under the first child of
    // `secondary`, its mirror, until they match or the time is up. More than 20 white pixels are
    // required so that two blank areas do not pass as equal. The clock face sits at (4, 5) and
    // must not be covered, so the bars are placed clear of it.
    bool showsTheFace(HWND secondary) {
        return pumpUntil([&] {
            const auto own = screenPixels(screenRect(face().Picture1->hwnd()));
            return own == screenPixels(screenRect(FindWindowExW(secondary, nullptr, nullptr, nullptr))) &&
                   std::count(own.begin(), own.end(), RGB(0xFF, 0xFF, 0xFF)) > 20;
        }, kBound);
    }

    std::vector<std::unique_ptr<Bar>> bars;
};

TEST_F(SecondaryFaces, ABarsClockHoldsTheFacesPictureAtLeftTopAndEachTickShowsThere) {
    start();
    const Bar& bar = addBar(RECT{300, 600, 1000, 640}, true);
    core::followSecondaryTaskbars();
    const auto faces = secondaryFaces();
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(GetAncestor(faces[0], GA_PARENT), bar.clock);
    const RECT r = screenRect(faces[0]);
    const RECT clock = screenRect(bar.clock);
    // Left and Top, which place the clock face on the screen, count here from the corner of the
    // bar's clock.
    EXPECT_EQ(r.left - clock.left, 4);
    EXPECT_EQ(r.top - clock.top, 5);
    EXPECT_EQ(r.right - r.left, 64);
    EXPECT_EQ(r.bottom - r.top, 30);
    EXPECT_TRUE(showsTheFace(faces[0]));
    // Kept to show that the picture really changed: two faces both stuck at the old minute would
    // still match each other.
    const auto before = screenPixels(screenRect(faces[0]));

    platform::setNowForTest(at(23, 58, 1));
    // No follow call comes after this tick, so the tick alone must bring the new drawing to the
    // mirror.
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
    // The parent of a top-level window is the desktop, so this tells a floating face from one
    // placed inside the bar.
    EXPECT_EQ(GetAncestor(faces[0], GA_PARENT), GetDesktopWindow());
    EXPECT_TRUE(GetWindowLongW(faces[0], GWL_EXSTYLE) & WS_EX_TOPMOST);
    const RECT r = screenRect(faces[0]);
    // The show-desktop strip ends the bar: 12 pixels at 96 dpi.
    const int strip = MulDiv(12, testing_support::runDpi().dotsPerInch, 96);
    // At 96 dpi the right edge is 1000 - 12 - 4 = 984, and with a width of 64 the face starts at
    // 920.
    EXPECT_EQ(r.right, 1000 - strip - 4) << "its right edge Left left of the bar's clock corner";
    EXPECT_EQ(r.top, 600 + 5) << "its top Top below the bar's";
    EXPECT_EQ(r.right - r.left, 64);
    EXPECT_TRUE(showsTheFace(faces[0]));

    // The last two numbers are width and height, so the bar now ends at 200 + 600 = 800. The
    // checks below use the old handle, so the same face must have moved.
    SetWindowPos(bar.bar, nullptr, 200, 0, 600, 48, SWP_NOZORDER | SWP_NOACTIVATE);
    core::followSecondaryTaskbars();
    EXPECT_EQ(screenRect(faces[0]).right, 800 - strip - 4) << "it follows the bar";
    EXPECT_EQ(screenRect(faces[0]).top, 5);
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

}  // namespace
