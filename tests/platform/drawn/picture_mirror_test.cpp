// A picture box shown again in a mirror: the same pixels after every drawing that reaches the
// screen, the same frame and tooltip, and its mouse going to the box's own events. A mirror at
// another resolution shows the same drawing made there, over its whole size, one drawing for
// every mirror of that resolution.
#include "platform/drawn/picture_mirror.h"
#include "platform/runtime/app.h"
#include "platform/runtime/form.h"
#include "platform/win32/screen.h"
#include "support/drawn_text.h"
#include "support/input.h"
#include "support/twips.h"
#include "support/windows.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <memory>
#include <optional>
#include <vector>
#include <string>

namespace {

using testing_support::kWaitBoundMs;
using testing_support::pumpUntil;
using testing_support::screenPixels;

// A box filling a borderless form, keeping its drawing.
class BoxForm : public platform::Form {
public:
    BoxForm(int left, int top)
        : Form(testing_support::borderlessHost(testing_support::twipsOf(left), testing_support::twipsOf(top),
                                               testing_support::twipsOf(120), testing_support::twipsOf(40))) {
        // Called in the body rather than earlier because createControls is virtual and stores into
        // box: the base and the member must both exist by then.
        load({});
    }
    std::unique_ptr<platform::PictureBox> box;

protected:
    void createControls() override {
        platform::PictureBoxDesign d;
        d.place = testing_support::twipsPlace(0, 0, 120, 40);
        d.persistentDrawing = true;
        // A COLORREF holds its bytes as 0x00BBGGRR, so this is dark blue and the fore colour below
        // is yellow, the same values as kBack and kText further down.
        d.backColor = 0x00800000;
        d.foreColor = 0x0000FFFF;
        d.font = platform::FontSpec{L"Arial", 14.0f, true, false, false, 0};
        box = std::make_unique<platform::PictureBox>(*this, d);
    }
};

using testing_support::screenRect;

class PictureMirrors : public testing::Test {
protected:
    // The source covers pixels 100 to 220 across and the mirror starts at 300. The tests read
    // pixels off the screen, so the two windows must not overlap.
    void SetUp() override {
        source.show();
        mirror.emplace(source, *source.box);
        mirror->setLeft(testing_support::twipsOf(300));
        mirror->setTop(testing_support::twipsOf(100));
        mirror->setWidth(source.width());
        mirror->setHeight(source.height());
        mirror->show();
    }
    void TearDown() override {
        // The mirror goes before the form it was made from, and idle work runs while that form
        // still exists.
        mirror.reset();
        platform::runIdleWork();
    }
    HWND mirrorWindow() const { return FindWindowExW(mirror->hwnd(), nullptr, L"VesmiraPictureMirror", nullptr); }
    // The same pixels on the screen, the drawing there at all.
    bool samePixels() const {
        // Equal pixels alone would also hold for two blank windows, so more than 20 pixels must be
        // in the exact text colour.
        const auto box = screenPixels(screenRect(source.box->hwnd()));
        return box == screenPixels(screenRect(mirrorWindow())) &&
               std::count(box.begin(), box.end(), RGB(0xFF, 0xFF, 0)) > 20;
    }
    void draw(const std::wstring& text) {
        source.box->cls();
        source.box->print(text);
        source.refresh();
    }

    BoxForm source{100, 100};
    // Declared after source, so it is destroyed first even if TearDown has not reset it.
    std::optional<platform::MirrorForm> mirror;
};

TEST_F(PictureMirrors, ShowTheBoxsPixelsAfterEveryDrawingThatReachesTheScreen) {
    ASSERT_NE(mirrorWindow(), nullptr);
    EXPECT_EQ(screenRect(mirrorWindow()).right - screenRect(mirrorWindow()).left, 120);
    EXPECT_EQ(screenRect(mirrorWindow()).bottom - screenRect(mirrorWindow()).top, 40);
    draw(L"12:34");
    EXPECT_TRUE(pumpUntil([&] { return samePixels(); }, kWaitBoundMs)) << "the first drawing";
    // Kept to show that the second drawing really changed the mirror, and that box and mirror did
    // not merely agree on the old one.
    const auto first = screenPixels(screenRect(mirrorWindow()));
    draw(L"88:88");
    EXPECT_TRUE(pumpUntil([&] { return samePixels(); }, kWaitBoundMs)) << "a new drawing";
    EXPECT_NE(screenPixels(screenRect(mirrorWindow())), first);
    // Dark green. samePixels still counts yellow, so the text has to survive the new background
    // without being printed again.
    source.box->setBackColor(0x00008000);
    source.refresh();
    EXPECT_TRUE(pumpUntil([&] { return samePixels(); }, kWaitBoundMs)) << "a new background under the same text";
    // Covered and uncovered, the mirror paints from the box again.
    InvalidateRect(mirrorWindow(), nullptr, FALSE);
    EXPECT_TRUE(pumpUntil([&] { return samePixels(); }, kWaitBoundMs));
}

TEST_F(PictureMirrors, CarryTheBoxsFrameAndTooltip) {
    // The frame changes while the mirror is already up. Its style bits are compared with the box's
    // own rather than with fixed values, so the test holds however the box turns the two
    // properties into styles. The last pair leaves the box without a border for the tooltip part.
    for (const auto& [appearance, border] : {std::pair{1, 1}, std::pair{0, 1}, std::pair{0, 0}}) {
        SCOPED_TRACE(testing::Message() << "Appearance " << appearance << ", BorderStyle " << border);
        source.box->setAppearance(appearance);
        source.box->setBorderStyle(border);
        const LONG frame = WS_BORDER;
        const LONG exFrame = WS_EX_CLIENTEDGE;
        EXPECT_EQ(GetWindowLongW(mirrorWindow(), GWL_STYLE) & frame, GetWindowLongW(source.box->hwnd(), GWL_STYLE) & frame);
        EXPECT_EQ(GetWindowLongW(mirrorWindow(), GWL_EXSTYLE) & exFrame,
                  GetWindowLongW(source.box->hwnd(), GWL_EXSTYLE) & exFrame);
        draw(L"12:34");
        EXPECT_TRUE(pumpUntil([&] { return samePixels(); }, kWaitBoundMs));
    }
    source.box->setToolTipText(L"10:00:43 | 21.12.2004");
    HWND tip = nullptr;
    // Walks the top-level tooltip windows, passing the last one found as the place to go on from.
    // Other windows have tooltips too, so the owner decides which is the mirror's.
    for (HWND w = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr); w && !tip;
         w = FindWindowExW(nullptr, w, TOOLTIPS_CLASSW, nullptr))
        if (GetWindow(w, GW_OWNER) == mirror->hwnd()) tip = w;
    ASSERT_NE(tip, nullptr) << "the mirror has a tooltip of its own";
    wchar_t text[64] = {};
    TTTOOLINFOW info{};
    info.cbSize = sizeof(info);
    // The tooltip looks a tool up by hwnd and uId together: the form, and the mirror window's
    // handle as the id. If no tool matches, the text stays empty and the comparison fails.
    info.hwnd = mirror->hwnd();
    info.uId = reinterpret_cast<UINT_PTR>(mirrorWindow());
    info.lpszText = text;
    SendMessageW(tip, TTM_GETTEXTW, 64, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(std::wstring(text), L"10:00:43 | 21.12.2004");
}

TEST_F(PictureMirrors, PassTheirMouseToTheBoxsEvents) {
    int downs = 0;
    short button = 0;
    float x = -1, y = -1;
    // The arguments are references belonging to the call, so their values are copied out for the
    // checks below. x and y start at -1, which no expected value equals.
    source.box->onMouseDown = [&](short& b, short&, float& px, float& py) {
        ++downs;
        button = b;
        x = px;
        y = py;
    };
    POINT at{30, 10};
    // clickHere takes a screen point, while the expected position is counted from the mirror's
    // client area.
    ClientToScreen(mirrorWindow(), &at);
    ASSERT_TRUE(testing_support::clickHere(at, mirrorWindow(), true));
    ASSERT_TRUE(pumpUntil([&] { return downs == 1; }, kWaitBoundMs)) << "the right press comes to the box";
    EXPECT_EQ(button, platform::kRightButton);
    // As the box would have had it at that point of its own, inside its frame.
    EXPECT_EQ(x, static_cast<float>(testing_support::twipsOf(30)));
    // The events report twips, not pixels: at 96 dpi, 15 to the pixel, the point (30, 10) arrives
    // as (450, 150).
    EXPECT_EQ(y, static_cast<float>(testing_support::twipsOf(10)));
}

// The reverse of the usual order: the box goes while the mirror's window stays up and still gets
// paints and clicks.
TEST_F(PictureMirrors, OutliveTheirBoxShowingNothingMore) {
    EXPECT_TRUE(mirror->mirroring());
    source.box.reset();
    EXPECT_FALSE(mirror->mirroring());
    // Asks for a paint when there is no longer a box to paint from.
    InvalidateRect(mirrorWindow(), nullptr, FALSE);
    // A click on it is taken and handled, and goes nowhere.
    EXPECT_TRUE(testing_support::clickHere(
        POINT{screenRect(mirrorWindow()).left + 5, screenRect(mirrorWindow()).top + 5}, mirrorWindow(), true));
}


// The client area of a window on the screen.
RECT clientOnScreen(HWND w) {
    RECT r{};
    GetClientRect(w, &r);
    // Maps two points, the rectangle's corners, from client to screen coordinates in one call.
    MapWindowPoints(w, HWND_DESKTOP, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

constexpr COLORREF kBack = RGB(0, 0, 0x80);
constexpr COLORREF kText = RGB(0xFF, 0xFF, 0);
constexpr COLORREF kPictureColour = RGB(0, 0xC0, 0);
// In pixels, and the same at every resolution: showsAt expects this width in a mirror at 192 dpi
// as well as at 72.
constexpr SIZE kPictureSize{10, 12};

platform::PicturePtr greenPicture() {
    HDC screen = GetDC(nullptr);
    // Made from the screen's DC, because a new memory DC holds a monochrome bitmap and one
    // compatible with it would have no colours.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, kPictureSize.cx, kPictureSize.cy);
    HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all{0, 0, kPictureSize.cx, kPictureSize.cy};
    HBRUSH brush = CreateSolidBrush(kPictureColour);
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    // The bitmap has to be out of the DC before it is handed on. It is not deleted here, as it
    // goes to the picture.
    SelectObject(dc, old);
    DeleteDC(dc);
    return platform::Picture::fromBitmap(bitmap);
}

// The resolutions of box and mirror in dots per inch, and whether the box has a picture under its
// text.
struct DpiCase {
    int box;
    int mirror;
    bool picture;
};

// A box of 120 x 40 pixels at the run's resolution, and mirrors of it laid out at others.
class PictureMirrorsAtOtherDpis : public testing::Test {
protected:
    void TearDown() override {
        mirrors.clear();
        platform::runIdleWork();
    }
    platform::MirrorForm& addMirror(int dpi) {
        // The vector holds pointers, so the reference returned stays good when more mirrors are
        // added.
        auto& m = *mirrors.emplace_back(std::make_unique<platform::MirrorForm>(source, *source.box));
        m.setLeft(testing_support::twipsOf(300));
        // The new mirror is already counted, hence the - 1: the first goes at 100, the next at
        // 180, then 260. The step leaves room for a 40 pixel window grown to 80.
        m.setTop(testing_support::twipsOf(100 + 80 * static_cast<int>(mirrors.size() - 1)));
        // The box's twips as its design gives them, whatever resolution it is at now.
        m.setWidth(testing_support::twipsOf(120));
        m.setHeight(testing_support::twipsOf(40));
        // Comes after the size, which is in twips of the run's resolution: 120 pixels at 96 dpi
        // become 240 at 192.
        m.followDpi(platform::Dpi{dpi});
        m.show();
        return m;
    }
    static HWND mirrorWindow(const platform::MirrorForm& m) {
        return FindWindowExW(m.hwnd(), nullptr, L"VesmiraPictureMirror", nullptr);
    }
    void draw(const std::wstring& text) {
        source.box->cls();
        source.box->print(text);
        source.refresh();
    }
    // The mirror shows `text` as a box of its resolution would: its ink as high as GDI's in the
    // box's font there, the picture at the top-left corner in its own size, every other pixel the
    // back colour.
    bool showsAt(const platform::MirrorForm& m, int dpi, const std::wstring& text, bool picture, std::string& why) {
        const RECT client = clientOnScreen(mirrorWindow(m));
        const int width = client.right - client.left;
        const auto pixels = screenPixels(client);
        // The picture's area is left out of both the ink and the stray pixels. Without a picture
        // the rectangle is empty and excludes nothing.
        const RECT pictureRect = picture ? RECT{0, 0, kPictureSize.cx, kPictureSize.cy} : RECT{};
        const RECT ink = testing_support::inkOf(pixels, width, kBack, pictureRect);
        const RECT want = testing_support::referenceInk(text, L"Arial", 14.0f, true, dpi);
        const int stray = testing_support::strayPixels(pixels, width, kBack, ink, pictureRect);
        const int yellow = static_cast<int>(std::count(pixels.begin(), pixels.end(), kText));
        // Counts green across the full width of the top two rows, so a picture of its own size
        // gives 2 * 10 = 20. One scaled to double width would give 40 and fail.
        int green = 0;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < width; ++x) green += pixels[y * width + x] == kPictureColour;
        // Written anew at each try, so after a timeout it describes the last state seen.
        why = "ink " + std::to_string(ink.bottom - ink.top) + " high, GDI's " + std::to_string(want.bottom - want.top) +
              "; " + std::to_string(stray) + " stray pixels; " + std::to_string(yellow) + " text pixels; " +
              std::to_string(green) + " picture pixels in the first two rows";
        // Ink may differ from GDI's by a pixel in height and top and by two in width, but no stray
        // pixel is allowed. The count of yellow rules out a blank window.
        return std::abs((ink.bottom - ink.top) - (want.bottom - want.top)) <= 1 &&
               std::abs((ink.right - ink.left) - (want.right - want.left)) <= 2 && std::abs(ink.top - want.top) <= 1 &&
               stray == 0 && yellow > 20 && green == (picture ? 2 * kPictureSize.cx : 0);
    }

    BoxForm source{100, 100};
    std::vector<std::unique_ptr<platform::MirrorForm>> mirrors;
};

TEST_F(PictureMirrorsAtOtherDpis, ShowTheBoxsDrawingMadeAtTheirOwnDpiOverTheirWholeSize) {
    const int run = testing_support::runDpi().dotsPerInch;
    // Mirrors above, below and at the box's resolution, with the box itself both at the run's
    // resolution and moved away from it.
    const DpiCase cases[] = {{run, run, false}, {run, 192, false}, {run, 72, true},  {144, 96, false},
                             {120, 144, true},  {96, 192, true},   {192, 120, false}};
    source.show();
    for (const DpiCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "box at " << c.box << " dpi, mirror at " << c.mirror
                                        << (c.picture ? ", with a picture" : ""));
        source.followDpi(platform::Dpi{c.box});
        // nullptr takes away the picture an earlier case may have set.
        source.box->setPicture(c.picture ? greenPicture() : nullptr);
        auto& m = addMirror(c.mirror);
        const RECT form = clientOnScreen(m.hwnd());
        // With a run at 96 dpi, a mirror at 144 must be 180 x 60 pixels.
        EXPECT_EQ(form.right - form.left, MulDiv(120, c.mirror, run)) << "the form's twips at its resolution";
        EXPECT_EQ(form.bottom - form.top, MulDiv(40, c.mirror, run));
        const RECT window = screenRect(mirrorWindow(m));
        EXPECT_TRUE(EqualRect(&window, &form)) << "the mirror fills its form";
        // Two texts, so that the second has to replace the first: leftovers of "12:34" would count
        // as ink or stray pixels.
        for (const wchar_t* text : {L"12:34", L"88:88"}) {
            draw(text);
            std::string why;
            EXPECT_TRUE(pumpUntil([&] { return showsAt(m, c.mirror, text, c.picture, why); }, kWaitBoundMs)) << why;
        }
        // Covered and uncovered, it paints the same again.
        InvalidateRect(mirrorWindow(m), nullptr, FALSE);
        std::string why;
        EXPECT_TRUE(pumpUntil([&] { return showsAt(m, c.mirror, L"88:88", c.picture, why); }, kWaitBoundMs)) << why;
        // addMirror places each mirror by its index, so the next case starts at the first place
        // again.
        mirrors.clear();
    }
}

// One drawing a change for all the mirrors of one resolution; none for those at the box's own,
// none for a repaint or a drawing the same as the last.
TEST_F(PictureMirrorsAtOtherDpis, ShareOneDrawingAChangeAmongTheMirrorsOfOneDpi) {
    const int run = testing_support::runDpi().dotsPerInch;
    // Picks a resolution that differs from the run's whichever that is.
    const int other = run == 144 ? 96 : 144;
    source.show();
    addMirror(run);
    addMirror(other);
    addMirror(other);
    // Taken once the mirrors are up, so that whatever showing them drew is not counted.
    const int before = source.box->replayedDraws();
    draw(L"12:34");
    // Read straight after draw() without pumping messages: the drawing for the mirrors is made by
    // the time refresh returns.
    EXPECT_EQ(source.box->replayedDraws(), before + 1) << "a new drawing: one for the two mirrors at " << other;
    draw(L"12:34");
    EXPECT_EQ(source.box->replayedDraws(), before + 1) << "the same drawing again: nothing drawn";
    for (const auto& m : mirrors) InvalidateRect(mirrorWindow(*m), nullptr, FALSE);
    // UpdateWindow sends the paint at once, so the repaints are over when the count is read.
    for (const auto& m : mirrors) UpdateWindow(mirrorWindow(*m));
    EXPECT_EQ(source.box->replayedDraws(), before + 1) << "repaints copy the drawing made";
    addMirror(192);
    draw(L"88:88");
    // The count stood at before + 1. Adding the mirror at 192 draws nothing yet; the new text then
    // adds one drawing for the pair at the other resolution and one for 192.
    EXPECT_EQ(source.box->replayedDraws(), before + 3) << "a change: one drawing at each other resolution";
    std::string why;
    // Starts at 1 because the first mirror is at the box's own resolution. Numbers 1 and 2 share
    // the other one and 3 is at 192.
    for (size_t i = 1; i < mirrors.size(); ++i)
        EXPECT_TRUE(pumpUntil([&] { return showsAt(*mirrors[i], i < 3 ? other : 192, L"88:88", false, why); }, kWaitBoundMs))
            << "mirror " << i << ": " << why;
}

// A line printed in one font and another in a smaller one: drawn again under a new background,
// on the box and on a mirror at another resolution, the first is still in its own font.
TEST_F(PictureMirrorsAtOtherDpis, DrawEachLineAgainInTheFontItWasPrintedIn) {
    const int run = testing_support::runDpi().dotsPerInch;
    const int other = run == 144 ? 96 : 144;
    // The colour set on the box below as 0x00000080, written as RGB.
    constexpr COLORREF kNewBack = RGB(0x80, 0, 0);
    source.show();
    auto& m = addMirror(other);
    source.box->cls();
    source.box->setFont(platform::FontSpec{L"Arial", 10.0f, true, false, false, 0});
    source.box->print(L"88:88");
    // Smaller on purpose. A redraw using the font current at that time would shrink the first line
    // to 6 points, and its width would give it away.
    source.box->setFont(platform::FontSpec{L"Arial", 6.0f, true, false, false, 0});
    source.box->print(L"1");
    // Makes the box draw both lines again, when its current font is no longer the first line's.
    source.box->setBackColor(0x00000080);
    source.refresh();
    const auto firstLine = [&](HWND w, int dpi, std::string& why) {
        const RECT client = clientOnScreen(w);
        const auto pixels = screenPixels(client);
        // This ink spans both lines, but "88:88" at 10 points is wider than "1" at 6, so its width
        // and top are those of the first line. The height would take in the second line and is not
        // compared.
        const RECT ink = testing_support::inkOf(pixels, client.right - client.left, kNewBack);
        const RECT want = testing_support::referenceInk(L"88:88", L"Arial", 10.0f, true, dpi);
        why = "ink " + std::to_string(ink.right - ink.left) + " wide from " + std::to_string(ink.top) + ", GDI's " +
              std::to_string(want.right - want.left) + " from " + std::to_string(want.top);
        return std::abs((ink.right - ink.left) - (want.right - want.left)) <= 2 && std::abs(ink.top - want.top) <= 1;
    };
    std::string why;
    // The box is measured at the run's resolution and the mirror at its own, since each must use
    // the 10 point font at its own size.
    EXPECT_TRUE(pumpUntil([&] { return firstLine(source.box->hwnd(), run, why); }, kWaitBoundMs)) << "the box: " << why;
    EXPECT_TRUE(pumpUntil([&] { return firstLine(mirrorWindow(m), other, why); }, kWaitBoundMs)) << "the mirror: " << why;
}

}  // namespace
