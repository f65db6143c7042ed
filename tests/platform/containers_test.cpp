// Forms, picture boxes and frames as containers of drawn parts; the parts' looks; frames as
// parents of native controls.
#include "platform/app.h"
#include "platform/form.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/line.h"
#include "platform/picture_box.h"
#include "platform/screen.h"
#include "platform/shape.h"
#include "support/windows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using testing_support::pumpUntil;
using testing_support::screenPixel;

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kGreen = 0x00FF00;
// A COLORREF keeps red in its low byte and blue in its high one, the reverse of the usual RRGGBB.
constexpr COLORREF kRed = 0x0000FF;
// The longest wait for a paint to reach the screen before a check fails.
constexpr unsigned kBoundMs = 2000;
// The containers' places inside the host, twips.
constexpr platform::TwipsRect kOuterFramePlace{1500, 0, 3000, 2250};
// Measured from the outer frame, not the host: its left edge is 1500 + 300 = 1800 twips into the
// host.
constexpr platform::TwipsRect kInnerFramePlace{300, 600, 2400, 1500};
// Together with the frames starting at x 1500, this leaves the host's top left 1500 by 1500 twips
// free for parts drawn on the host itself.
constexpr platform::TwipsRect kBoxPlace{0, 1500, 1500, 750};

int px(int twips) { return platform::twipsToPixelsX(twips); }
int py(int twips) { return platform::twipsToPixelsY(twips); }

// The host and its containers are all white, so the tests can read a white pixel as "nothing drawn
// here".
platform::FormDesign hostDesign() {
    platform::FormDesign d = testing_support::borderlessHost(1500, 1500, 4500, 2250);
    d.backColor = kWhite;
    return d;
}

platform::FrameDesign frameDesign(const platform::TwipsRect& place) {
    platform::FrameDesign d;
    d.place = place;
    d.backColor = kWhite;
    return d;
}

// A push button, the way the runtime wraps native controls: it hears its own clicks back.
class NativeButton : public platform::Control {
public:
    // The button keeps a reference to the counter, so the counter must outlive it.
    NativeButton(HWND parent, RECT place, int& clicks) : clicks_(clicks) {
        createNative(L"BUTTON", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, parent, place, L"B");
    }

protected:
    // Windows sends a button's WM_COMMAND to the parent window, and the parent has to hand it back
    // for this to run. The notification code is in the high word of wParam; anything but a click
    // returns false and leaves the counter alone.
    bool handleReflected(UINT message, WPARAM wParam, LPARAM, LRESULT& result) override {
        if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return false;
        ++clicks_;
        result = 0;
        return true;
    }

private:
    int& clicks_;
};

// A shown host form with a frame, a second frame nested in it and a picture box beside them. Tests
// put drawn parts on these containers through add and read the result from the screen.
class Containers : public testing::Test {
protected:
    Containers() {
        // The host is loaded first because its window handle is then passed as parent to the outer
        // frame and the box; the inner frame needs the outer one's handle in the same way.
        host.load([] {});
        outer = std::make_unique<platform::Frame>(host.hwnd(), frameDesign(kOuterFramePlace));
        inner = std::make_unique<platform::Frame>(outer->hwnd(), frameDesign(kInnerFramePlace));
        platform::PictureBoxDesign b;
        b.place = kBoxPlace;
        b.borderStyle = 0;
        b.backColor = kWhite;
        box = std::make_unique<platform::PictureBox>(host.hwnd(), b);
        host.show();
    }
    // Takes things down from the inside out: parts before their containers, and child windows
    // before their parents. Destroying a parent window first would destroy its children's windows
    // while their objects still exist.
    ~Containers() override {
        parts.clear();
        box.reset();
        inner.reset();
        outer.reset();
        host.unloadNow();
        platform::runIdleWork();
    }
    // Takes client pixels but reads the screen itself, so the window must be visible and uncovered
    // at that point.
    static COLORREF at(HWND window, int x, int y) {
        POINT p{x, y};
        ClientToScreen(window, &p);
        return screenPixel(p.x, p.y);
    }
    // A new part appears only after paint messages have been handled, so the first look at a
    // change has to pump and wait; a plain at() could still see the old pixels.
    static bool showsSoon(HWND window, int x, int y, COLORREF c) {
        return pumpUntil([&] { return at(window, x, y) == c; }, kBoundMs);
    }
    // The reference stays good while parts grows, because the vector moves the pointers and not
    // the parts. It ends with parts.clear().
    template <typename Part, typename Design>
    Part& add(platform::PartContainer& container, const Design& d) {
        auto made = std::make_unique<Part>(container, d);
        Part& part = *made;
        parts.push_back(std::move(made));
        return part;
    }

    // Members are destroyed in reverse order, so the host, declared first, outlives the containers
    // and parts below it.
    platform::Form host{hostDesign()};
    std::unique_ptr<platform::Frame> outer;
    std::unique_ptr<platform::Frame> inner;
    std::unique_ptr<platform::PictureBox> box;
    std::vector<std::unique_ptr<platform::Lightweight>> parts;
};

TEST_F(Containers, EveryContainerDrawsItsPartsAndGivesThemTheMouse) {
    struct Case {
        const char* name;
        platform::PartContainer* container;
        HWND window;
    };
    const std::vector<Case> cases{{"form", &host, host.hwnd()},
                                  {"frame", outer.get(), outer->hwnd()},
                                  {"nested frame", inner.get(), inner->hwnd()},
                                  {"picture box", box.get(), box->hwnd()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Left, top, width and height in twips: the shape covers 150 to 600 across and 150 to 450
        // down.
        platform::ShapeDesign fill{{150, 150, 450, 300}, kRed, true, platform::BackStyle::Opaque, kGreen};
        add<platform::Shape>(*c.container, fill);
        // A label over the same area receives the mouse. It has no text and must let the shape's
        // fill show through for the pixel checks below.
        platform::LabelDesign hit;
        hit.place = {150, 150, 450, 300};
        platform::Label& label = add<platform::Label>(*c.container, hit);
        std::vector<std::string> got;
        label.onMouseDown = [&](short& b, short&, float& x, float&) {
            got.push_back("down " + std::to_string(b) + " " + std::to_string(static_cast<int>(x + 0.5f)));
        };
        label.onClick = [&] { got.push_back("click"); };

        // Five pixels in, to stay clear of the border. Once the fill is on the screen, the next
        // two checks read at once without waiting again.
        EXPECT_TRUE(showsSoon(c.window, px(150) + 5, py(150) + 5, kGreen)) << "filled with the back colour";
        EXPECT_EQ(at(c.window, px(150), py(150)), kRed) << "inside a border";
        EXPECT_EQ(at(c.window, px(600) + 1, py(300)), kWhite) << "and nothing beyond";

        const LPARAM inside = MAKELPARAM(px(150) + 2, py(150) + 2);
        // Three pixels past the label's right edge at 150 + 450 = 600 twips, but still within its
        // height.
        const LPARAM outside = MAKELPARAM(px(600) + 3, py(150) + 2);
        SendMessageW(c.window, WM_LBUTTONDOWN, MK_LBUTTON, inside);
        SendMessageW(c.window, WM_LBUTTONUP, 0, inside);
        // This press must add nothing to the list, which is compared as a whole below.
        SendMessageW(c.window, WM_RBUTTONDOWN, MK_RBUTTON, outside);
        // The handler gets x in twips from the label's own left edge. The press is 2 pixels in,
        // which at 15 twips per pixel makes 30.
        const std::string twoPixels = std::to_string(static_cast<int>(2 * platform::twipsPerPixelX() + 0.5f));
        EXPECT_EQ(got, (std::vector<std::string>{"down 1 " + twoPixels, "click"}));
        // The label's handlers refer to this round's list, so the label goes before the list does.
        // It also leaves the container empty.
        parts.clear();
    }
}

TEST_F(Containers, ALabelAlignsItsTextAndFillsItsBackWhenOpaque) {
    constexpr int kWidth = 1500;  // left of the frames
    struct Case {
        platform::Alignment alignment;
        int inkFrom;  // pixels, bounds of where the ink may start and end
        int inkTo;
    };
    // At 15 twips per pixel w is 100, so the ink must lie within 0 to 33, 33 to 67 or 67 to 100.
    const int w = px(kWidth);
    const std::vector<Case> cases{{platform::Alignment::Left, 0, w / 3},
                                  {platform::Alignment::Center, w / 3, w - w / 3},
                                  {platform::Alignment::Right, w - w / 3, w}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        platform::LabelDesign d;
        d.place = {0, 0, kWidth, 450};
        d.text = L"ЖЖ";
        d.foreColor = 0;
        d.alignment = c.alignment;
        d.backStyle = platform::BackStyle::Opaque;
        d.backColor = kGreen;
        add<platform::Label>(host, d);
        ASSERT_TRUE(showsSoon(host.hwnd(), w - 1, py(450) - 1, kGreen)) << "the back colour fills the label";
        // Columns are scanned from the left, so first is set once and last moves along. Without
        // any ink both stay -1 and the check against inkFrom fails.
        int first = -1, last = -1;
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < py(450); ++y)
                if (at(host.hwnd(), x, y) == 0) {
                    if (first < 0) first = x;
                    last = x;
                }
        EXPECT_GE(first, c.inkFrom);
        EXPECT_LE(last, c.inkTo);
        EXPECT_GT(last, first);
        parts.clear();
        // Waits until the old label is off the screen, so the next round cannot take its green or
        // its ink for its own.
        ASSERT_TRUE(showsSoon(host.hwnd(), w - 1, py(450) - 1, kWhite));
    }
}

TEST_F(Containers, WordWrapKeepsTheWidthAndGrowsTheHeight) {
    platform::LabelDesign d;
    d.place = {0, 0, 900, 255};
    d.text = L"Вопросы и пожелания на E-Mail";
    d.autoSize = true;
    platform::Label& oneLine = add<platform::Label>(host, d);
    // One design is changed step by step: the second label differs from the first in wrapping
    // alone, and the third keeps the wrapping but changes the text.
    d.wordWrap = true;
    platform::Label& wrapped = add<platform::Label>(host, d);
    d.text = L"Vesmira\r\n\r\nv2.0";
    platform::Label& threeLines = add<platform::Label>(host, d);

    // The height of a single line serves as the unit, so the checks hold for whatever font and
    // resolution are in use.
    const float lineHeight = oneLine.height();
    EXPECT_GT(oneLine.width(), static_cast<float>(px(900))) << "without word wrap it grows sideways";
    EXPECT_FLOAT_EQ(wrapped.width(), static_cast<float>(px(900)));
    EXPECT_GE(wrapped.height(), 3 * lineHeight) << "four words, some to a line";
    // Two CR LF pairs make three lines. Breaking at each CR and each LF separately would make
    // five.
    EXPECT_FLOAT_EQ(threeLines.height(), 3 * lineHeight) << "CR LF pairs break lines, an empty one included";
}

TEST_F(Containers, ALineCoversItsEndsButTheFarOne) {
    // Left of the frames, above the picture box.
    platform::LineDesign across{150, 300, 1350, 300, 0x00FF0000};
    platform::LineDesign down{1200, 450, 1200, 1350, 0x00FF0000};
    const platform::Line& a = add<platform::Line>(host, across);
    const platform::Line& b = add<platform::Line>(host, down);
    // The ends come back in pixels: at 15 twips per pixel this line runs from x 10 to x 90.
    EXPECT_EQ(a.from().x, px(150));
    EXPECT_EQ(a.to().x, px(1350));
    EXPECT_EQ(a.from().y, py(300));
    EXPECT_EQ(a.to().y, py(300));
    EXPECT_EQ(b.from().y, py(450));
    EXPECT_EQ(b.to().y, py(1350));

    struct Probe {
        int x, y;
        COLORREF want;
    };
    // Each line is probed at its first pixel, its last one and the one just past it, then on both
    // sides to show it is one pixel thick. At 15 twips per pixel the level line covers x 10 to 89,
    // while 9 and 90 stay white.
    const std::vector<Probe> probes{{px(150), py(300), 0xFF0000},      {px(1350) - 1, py(300), 0xFF0000},
                                    {px(1350), py(300), kWhite},        {px(150) - 1, py(300), kWhite},
                                    {px(800), py(300) - 1, kWhite},     {px(800), py(300) + 1, kWhite},
                                    {px(1200), py(450), 0xFF0000},      {px(1200), py(1350) - 1, 0xFF0000},
                                    {px(1200), py(1350), kWhite},       {px(1200) + 1, py(900), kWhite},
                                    {px(1200) - 1, py(900), kWhite}};
    ASSERT_TRUE(showsSoon(host.hwnd(), px(150), py(300), 0xFF0000));
    for (const Probe& p : probes) EXPECT_EQ(at(host.hwnd(), p.x, p.y), p.want) << p.x << "," << p.y;
}

TEST_F(Containers, AFrameCaptionCanComeLaterAndMovesTheEdgeDown) {
    EXPECT_EQ(outer->boxRect().top, 0) << "captionless: the edge runs along the top";
    const RECT none = outer->captionRect();
    EXPECT_TRUE(IsRectEmpty(&none));
    // 1500 twips is the middle of the 3000 twips wide frame, so this looks at the top edge well
    // away from the corners.
    ASSERT_TRUE(pumpUntil([&] { return at(outer->hwnd(), px(1500), 0) != kWhite; }, kBoundMs)) << "the etched edge";

    outer->setCaption(L"Положение");
    EXPECT_EQ(outer->caption(), L"Положение");
    const RECT text = outer->captionRect();
    EXPECT_GT(text.right - text.left, 20);
    // The division rounds down: a caption 13 pixels high puts the edge at 6.
    EXPECT_EQ(outer->boxRect().top, (text.bottom - text.top) / 2) << "the caption's middle on the edge";
    // The same point as before the caption was set. It turns white because the edge now runs
    // lower, and the caption is expected to end before it.
    ASSERT_TRUE(pumpUntil([&] { return at(outer->hwnd(), px(1500), 0) == kWhite; }, kBoundMs)) << "the top edge moved";
    int ink = 0;
    for (int x = text.left; x < text.right; ++x)
        for (int y = text.top; y < text.bottom; ++y) ink += at(outer->hwnd(), x, y) == 0 ? 1 : 0;
    EXPECT_GT(ink, 20) << "the caption is drawn";
}

TEST_F(Containers, FramesHoldNativeControlsThatHearTheirNotificationsAndTheTabKey) {
    int clicksA = 0, clicksB = 0;
    // Both buttons are locals, so they are gone before the fixture destroys the frames that are
    // their parents.
    NativeButton a(outer->hwnd(), RECT{10, 10, 40, 30}, clicksA);
    NativeButton b(inner->hwnd(), RECT{10, 40, 40, 60}, clicksB);
    // BM_CLICK makes the button notify its parent before SendMessageW returns, so the counters are
    // final at once. Two clicks on one button and one on the other show that none went to the
    // wrong one.
    SendMessageW(b.hwnd(), BM_CLICK, 0, 0);
    SendMessageW(b.hwnd(), BM_CLICK, 0, 0);
    SendMessageW(a.hwnd(), BM_CLICK, 0, 0);
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 2) << "a frame in a frame sends the notification back to its child";

    // Without this style the dialog manager would not look inside the frame for tab stops, and Tab
    // would pass over the buttons.
    EXPECT_TRUE(GetWindowLongW(outer->hwnd(), GWL_EXSTYLE) & WS_EX_CONTROLPARENT);
    EXPECT_EQ(GetNextDlgTabItem(host.hwnd(), a.hwnd(), FALSE), b.hwnd()) << "Tab goes into the nested frame";
    // From the last tab stop the search wraps round to the first.
    EXPECT_EQ(GetNextDlgTabItem(host.hwnd(), b.hwnd(), FALSE), a.hwnd());
}

}  // namespace
