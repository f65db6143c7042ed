// A tick leaves out the work whose result cannot differ; what it shows must still follow every
// change at the next tick.
#include "core/frm_main.h"
#include "face_fixture.h"
#include "support/windows.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using testing_support::at;
using testing_support::FaceTest;
using testing_support::pumpUntil;
using testing_support::screenPixel;

// The low byte is red, as in a COLORREF: 0x00804020 gives red 0x20, green 0x40, blue 0x80. The low
// 24 bits come back unchanged and the top byte is cleared, so the result compares directly with a
// screen pixel.
COLORREF rgbOf(uint32_t bgr) { return RGB(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

class Tick : public FaceTest {
public:
    // The face shown with its timer off: only the test's ticks draw.
    void start(const skin::SkinRecord& look) {
        // The timer goes off before the explicit tick, so that from here on a test knows which
        // tick drew what. A test may call this again to return to a known look.
        loadFace(look);
        face().show();
        face().tmrTime->setEnabled(false);
        tick();
        ASSERT_TRUE(onScreen());
    }
    core::FrmMain& face() { return core::frmMain(); }
    void tick() { face().tmrTime_Timer(); }
    RECT box() {
        RECT r{};
        GetWindowRect(face().Picture1->hwnd(), &r);
        return r;
    }
    std::vector<COLORREF> pixels() { return testing_support::screenPixels(box()); }
    // Reads the screen afresh on each call, so a condition polled by shows() sees later drawing.
    int count(const std::function<bool(COLORREF)>& which) {
        int n = 0;
        for (COLORREF p : pixels()) n += which(p) ? 1 : 0;
        return n;
    }
    // Bottom right: away from the time at the top-left corner.
    COLORREF corner() {
        // right and bottom lie just outside the window, so this is the third pixel in from both
        // edges: with right at 220 the last column is 219 and x is 217.
        const RECT r = box();
        return screenPixel(r.right - 3, r.bottom - 3);
    }
    // The screen may take a moment to show what was drawn; no tick runs meanwhile.
    bool shows(const std::function<bool()>& what) { return pumpUntil(what, testing_support::kWaitBoundMs); }
    // The screen shows the face as it has drawn itself by now.
    bool onScreen() { return shows([&] { return testing_support::screenShows(face().Picture1->hwnd()); }); }
};

TEST_F(Tick, PictureReplacedByOneOfTheSameSizeShowsAtTheNextTick) {
    // Larger than the face at any resolution, so the corner is always the picture's.
    const auto picture = [](uint32_t rgb) { return testing_support::solidBmp(400, 200, rgb); };
    testing_support::writeFileBytes(data.file(L"Pic.vmp"), picture(0x00406080));
    auto look = testing_support::faceLook();
    look.ShowPicture = -1;
    start(look);
    ASSERT_TRUE(shows([&] { return corner() == RGB(0x40, 0x60, 0x80); })) << "the first picture";
    // The last colour is the first picture's again, so going back to a picture shown earlier is
    // checked too.
    for (uint32_t rgb : {0x00804020u, 0x00408020u, 0x00406080u}) {
        ASSERT_TRUE(testing_support::changeReported(
            data.path(), [&] { testing_support::writeFileBytes(data.file(L"Pic.vmp"), picture(rgb)); }));
        tick();
        // Here red is the high byte, the reverse of rgbOf(): 0x00804020 must show as RGB(0x80,
        // 0x40, 0x20), which a failure prints as 204080.
        EXPECT_TRUE(shows([&] { return corner() == RGB(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF); }))
            << std::hex << "picture " << rgb << ", shown " << corner();
    }
}

TEST_F(Tick, LookChangedInTheSettingsShowsAtTheNextTick) {
    const auto base = testing_support::faceLook();  // white bold Arial 12 on dark blue, flat
    const COLORREF back = rgbOf(base.BackColor);
    // make edits the record; shown is polled after the tick and gets the count of text pixels from
    // before the change, which only the font size case uses.
    struct Change {
        const char* name;
        std::function<void(skin::SkinRecord&)> make;
        std::function<bool(Tick&, int textBefore)> shown;
    };
    const std::vector<Change> changes{
        {"BackColor", [](skin::SkinRecord& s) { s.BackColor = 0x00008000; },
         [](Tick& t, int) { return t.corner() == RGB(0, 0x80, 0); }},
        {"ForeColor", [](skin::SkinRecord& s) { s.ForeColor = 0x0000FFFF; },
         [](Tick& t, int) { return t.count([](COLORREF p) { return p == RGB(0xFF, 0xFF, 0); }) > 20; }},
        {"FontSize", [](skin::SkinRecord& s) { s.FontSize = 20; },
         [back](Tick& t, int before) {
             // With 100 text pixels before, more than 150 are needed, so a few pixels' difference
             // in drawing does not pass for a larger font.
             return t.count([back](COLORREF p) { return p != back; }) > before * 3 / 2;
         }},
        {"Inset", [](skin::SkinRecord& s) { s.Inset = -1; },
         [back](Tick& t, int) {
             // The border must change the top-left pixel but stay thin enough that corner(), three
             // pixels in, still reads the background.
             const RECT r = t.box();
             return screenPixel(r.left, r.top) != back && t.corner() == back;
         }},
    };
    for (const Change& c : changes) {
        start(base);
        ASSERT_TRUE(shows([&] { return corner() == back; })) << c.name;
        const int textBefore = count([back](COLORREF p) { return p != back; });
        ASSERT_GT(textBefore, 20) << "the time is on the face";
        // Edits the record in place with no reload, so it is the tick that has to notice the
        // change.
        c.make(skin::SkinSettings);
        tick();
        EXPECT_TRUE(shows([&] { return c.shown(*this, textBefore); })) << c.name;
    }
}

TEST_F(Tick, FaceChangesWithTheMinuteAndTheTooltipWithTheSecond) {
    start(testing_support::faceLook());
    platform::setNowForTest(at(10, 0, 0));
    tick();
    ASSERT_TRUE(onScreen());
    const auto atTen = pixels();
    const std::wstring tip = face().Picture1->toolTipText();

    // One second on in the same minute: the tooltip has to change while the face stays the same
    // pixel for pixel.
    platform::setNowForTest(at(10, 0, 1));
    tick();
    EXPECT_NE(face().Picture1->toolTipText(), tip) << "the tooltip shows the seconds";
    ASSERT_TRUE(onScreen());
    EXPECT_EQ(pixels(), atTen) << "the face shows no seconds";

    platform::setNowForTest(at(10, 1, 0));
    tick();
    EXPECT_TRUE(shows([&] { return pixels() != atTen; })) << "a new minute shows at the next tick";
}

TEST_F(Tick, FaceCoveredAndUncoveredRepaintsItsKeptDrawing) {
    start(testing_support::faceLook());
    const auto before = pixels();
    const COLORREF back = rgbOf(testing_support::faceLook().BackColor);
    ASSERT_GT(std::count_if(before.begin(), before.end(), [back](COLORREF p) { return p != back; }), 20)
        << "the time is on the face";
    // No tick runs in this loop, so the pixels that return come from a repaint.
    for (bool inside : {false, true}) {
        {
            // Lives just for this block: the cover has to be gone before the pixels are compared
            // below.
            testing_support::Cover cover(box(), inside ? face().hwnd() : nullptr);
            ASSERT_TRUE(shows([&] { return corner() == RGB(0xFF, 0xFF, 0xFF); })) << "covered, inside " << inside;
        }
        EXPECT_TRUE(shows([&] { return pixels() == before; })) << "uncovered, inside " << inside;
    }
}

}  // namespace
