// A picture box shown again in a mirror: the same pixels after every drawing that reaches the
// screen, the same frame and tooltip, and its mouse going to the box's own events.
#include "platform/drawn/picture_mirror.h"
#include "platform/runtime/app.h"
#include "platform/runtime/form.h"
#include "platform/win32/screen.h"
#include "support/input.h"
#include "support/twips.h"
#include "support/windows.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using testing_support::pumpUntil;
using testing_support::screenPixels;

constexpr unsigned kBound = 2000;

// A box filling a borderless form, keeping its drawing.
class BoxForm : public platform::Form {
public:
    // Takes pixels and loads at once, so box exists as soon as the form is constructed. Loading
    // from this constructor's body still reaches the createControls below, because the object is
    // already a BoxForm by then.
    BoxForm(int left, int top)
        : Form(testing_support::borderlessHost(testing_support::twipsOf(left), testing_support::twipsOf(top),
                                               testing_support::twipsOf(120), testing_support::twipsOf(40))) {
        load({});
    }
    std::unique_ptr<platform::PictureBox> box;

protected:
    void createControls() override {
        platform::PictureBoxDesign d;
        d.place = testing_support::twipsPlace(0, 0, 120, 40);
        d.persistentDrawing = true;
        d.backColor = 0x00800000;
        // Yellow, the RGB(0xFF, 0xFF, 0) that samePixels counts; changing it here alone would make
        // that check fail.
        d.foreColor = 0x0000FFFF;
        d.font = platform::FontSpec{L"Arial", 14.0f, true, false, false, 0};
        box = std::make_unique<platform::PictureBox>(*this, d);
    }
};

using testing_support::screenRect;

class PictureMirrors : public testing::Test {
protected:
    void SetUp() override {
        source.show();
        // The mirror is made on a box that already exists and is shown. It is placed at 300,100
        // while the source spans columns 100 to 219, so neither covers the other when both are
        // read from the screen.
        mirror.emplace(source, *source.box);
        mirror->setLeft(testing_support::twipsOf(300));
        mirror->setTop(testing_support::twipsOf(100));
        mirror->setWidth(source.width());
        mirror->setHeight(source.height());
        mirror->show();
    }
    void TearDown() override {
        // The mirror goes before the source form, which is a member and lives until the fixture
        // ends.
        mirror.reset();
        platform::runIdleWork();
    }
    // Looks the mirror's child window up by class name at each call and gives null if there is
    // none.
    HWND mirrorWindow() const { return FindWindowExW(mirror->hwnd(), nullptr, L"VesmiraPictureMirror", nullptr); }
    // The same pixels on the screen, the drawing there at all.
    bool samePixels() const {
        // Compares whole windows, frames included. The count of text pixels keeps two equal but
        // empty windows from passing as a match.
        const auto box = screenPixels(screenRect(source.box->hwnd()));
        return box == screenPixels(screenRect(mirrorWindow())) &&
               std::count(box.begin(), box.end(), RGB(0xFF, 0xFF, 0)) > 20;
    }
    // The refresh brings the drawing to the screen; without it the mirror would have to wait for
    // the box's next paint.
    void draw(const std::wstring& text) {
        source.box->cls();
        source.box->print(text);
        source.refresh();
    }

    // Declared before the mirror, so that even without TearDown the mirror would be destroyed
    // first.
    BoxForm source{100, 100};
    std::optional<platform::MirrorForm> mirror;
};

TEST_F(PictureMirrors, ShowTheBoxsPixelsAfterEveryDrawingThatReachesTheScreen) {
    ASSERT_NE(mirrorWindow(), nullptr);
    EXPECT_EQ(screenRect(mirrorWindow()).right - screenRect(mirrorWindow()).left, 120);
    EXPECT_EQ(screenRect(mirrorWindow()).bottom - screenRect(mirrorWindow()).top, 40);
    draw(L"12:34");
    EXPECT_TRUE(pumpUntil([&] { return samePixels(); }, kBound)) << "the first drawing";
    // Kept to prove that the second match is a new one: if box and mirror both stayed at the old
    // text, they would still equal each other.
    const auto first = screenPixels(screenRect(mirrorWindow()));
    draw(L"88:88");
    EXPECT_TRUE(pumpUntil([&] { return samePixels(); }, kBound)) << "a new drawing";
    EXPECT_NE(screenPixels(screenRect(mirrorWindow())), first);
    // The text is not drawn again here. It has to stay over the new colour, since samePixels also
    // wants its yellow pixels.
    source.box->setBackColor(0x00008000);
    source.refresh();
    EXPECT_TRUE(pumpUntil([&] { return samePixels(); }, kBound)) << "a new background under the same text";
    // Covered and uncovered, the mirror paints from the box again.
    InvalidateRect(mirrorWindow(), nullptr, FALSE);
    EXPECT_TRUE(pumpUntil([&] { return samePixels(); }, kBound));
}

TEST_F(PictureMirrors, CarryTheBoxsFrameAndTooltip) {
    // The styles are changed while the mirror is showing, so it has to follow each change and not
    // just take the frame it was made with.
    for (const auto& [appearance, border] : {std::pair{1, 1}, std::pair{0, 1}, std::pair{0, 0}}) {
        SCOPED_TRACE(testing::Message() << "Appearance " << appearance << ", BorderStyle " << border);
        source.box->setAppearance(appearance);
        source.box->setBorderStyle(border);
        const LONG frame = WS_BORDER;
        const LONG exFrame = WS_EX_CLIENTEDGE;
        // Compared with the box's own bits and not with fixed ones, so the test holds whatever
        // frame the box picks for a pair of values.
        EXPECT_EQ(GetWindowLongW(mirrorWindow(), GWL_STYLE) & frame, GetWindowLongW(source.box->hwnd(), GWL_STYLE) & frame);
        EXPECT_EQ(GetWindowLongW(mirrorWindow(), GWL_EXSTYLE) & exFrame,
                  GetWindowLongW(source.box->hwnd(), GWL_EXSTYLE) & exFrame);
        draw(L"12:34");
        EXPECT_TRUE(pumpUntil([&] { return samePixels(); }, kBound));
    }
    source.box->setToolTipText(L"10:00:43 | 21.12.2004");
    HWND tip = nullptr;
    // Tooltips are top-level windows and the source form may have one too, so the search goes on
    // until it finds the one owned by the mirror form.
    for (HWND w = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr); w && !tip;
         w = FindWindowExW(nullptr, w, TOOLTIPS_CLASSW, nullptr))
        if (GetWindow(w, GW_OWNER) == mirror->hwnd()) tip = w;
    ASSERT_NE(tip, nullptr) << "the mirror has a tooltip of its own";
    wchar_t text[64] = {};
    TTTOOLINFOW info{};
    info.cbSize = sizeof(info);
    info.hwnd = mirror->hwnd();
    // The tool is looked up by its owner window and its id together, and here the id is the mirror
    // window's handle. A mismatch would leave the text empty and fail the comparison.
    info.uId = reinterpret_cast<UINT_PTR>(mirrorWindow());
    info.lpszText = text;
    SendMessageW(tip, TTM_GETTEXTW, 64, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(std::wstring(text), L"10:00:43 | 21.12.2004");
}

// The press is made on the mirror's window, but the handler is set on the box, so the call proves
// the event was passed on, with its button and position.
TEST_F(PictureMirrors, PassTheirMouseToTheBoxsEvents) {
    int downs = 0;
    short button = 0;
    float x = -1, y = -1;
    source.box->onMouseDown = [&](short& b, short&, float& px, float& py) {
        ++downs;
        button = b;
        x = px;
        y = py;
    };
    // A point in the mirror's client area, so its frame is not counted: 30 pixels in must arrive
    // as the twips of 30.
    POINT at{30, 10};
    ClientToScreen(mirrorWindow(), &at);
    ASSERT_TRUE(testing_support::clickHere(at, mirrorWindow(), true));
    ASSERT_TRUE(pumpUntil([&] { return downs == 1; }, kBound)) << "the right press comes to the box";
    EXPECT_EQ(button, platform::kRightButton);
    // As the box would have had it at that point of its own, inside its frame.
    EXPECT_EQ(x, static_cast<float>(testing_support::twipsOf(30)));
    EXPECT_EQ(y, static_cast<float>(testing_support::twipsOf(10)));
}

TEST_F(PictureMirrors, OutliveTheirBoxShowingNothingMore) {
    EXPECT_TRUE(mirror->mirroring());
    // Destroys the box while the mirror is still on the screen. From here on a paint or a click
    // must do without it.
    source.box.reset();
    EXPECT_FALSE(mirror->mirroring());
    InvalidateRect(mirrorWindow(), nullptr, FALSE);
    // A click on it is taken and handled, and goes nowhere.
    EXPECT_TRUE(testing_support::clickHere(
        POINT{screenRect(mirrorWindow()).left + 5, screenRect(mirrorWindow()).top + 5}, mirrorWindow(), true));
}

}  // namespace
