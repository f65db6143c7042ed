// Forms, picture boxes and frames as containers of drawn parts; the parts' looks; frames as
// parents of native controls.
#include "platform/drawn/label.h"
#include "platform/drawn/line.h"
#include "platform/drawn/picture_box.h"
#include "platform/drawn/shape.h"
#include "platform/native/frame.h"
#include "platform/runtime/app.h"
#include "platform/runtime/form.h"
#include "support/twips.h"
#include "support/windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using testing_support::pumpUntil;
using testing_support::screenPixel;

// Shows a borderless white host form holding a frame, a second frame nested in it and a picture
// box, puts drawn parts on them and checks the pixels that reach the screen. The fixture builds
// the windows from the outside in and takes them down in reverse once the parts are gone. A
// painting test adds parts, pumps messages until one telling pixel has its colour, then reads
// further pixels directly. Places are written in twips and converted at the run's resolution, so
// the expected pixels move with it. The last test puts native buttons in the frames instead and
// follows their clicks and the Tab order.
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kGreen = 0x00FF00;
// A COLORREF keeps red in its low byte and blue in its high one, so this is red and the 0xFF0000
// of the line test is blue.
constexpr COLORREF kRed = 0x0000FF;
constexpr unsigned kBoundMs = testing_support::kWaitBoundMs;
// The containers' places inside the host, twips.
constexpr platform::TwipsRect kOuterFramePlace{1500, 0, 3000, 2250};
// Relative to the outer frame, not the host. It ends at 2700 by 2100 twips, inside the outer
// frame's 3000 by 2250.
constexpr platform::TwipsRect kInnerFramePlace{300, 600, 2400, 1500};
// With the frames starting at 1500 twips across and this box at 1500 down, the host's top left
// 1500 by 1500 twips stay free for parts drawn on the form itself.
constexpr platform::TwipsRect kBoxPlace{0, 1500, 1500, 750};

// An inch is 1440 twips, so 1500 twips are 100 pixels at 96 dpi and 125 at 120 dpi.
int px(int twips) { return platform::twipsToPixels(twips, testing_support::runDpi()); }
int py(int twips) { return platform::twipsToPixels(twips, testing_support::runDpi()); }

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
    // The counter is kept by reference and must outlive the button; the test declares its counters
    // before its buttons for that reason.
    NativeButton(HWND parent, RECT place, int& clicks) : clicks_(clicks) {
        // WS_TABSTOP is what lets GetNextDlgTabItem find the button in the Tab test.
        createNative(L"BUTTON", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, parent, place, L"B");
    }

protected:
    // A native button reports a click to its parent as WM_COMMAND with BN_CLICKED in the high word
    // of wParam. The count therefore rises only if the parent, here a frame, hands that message
    // back to the control. Returning false leaves other messages unhandled.
    bool handleReflected(UINT message, WPARAM wParam, LPARAM, LRESULT& result) override {
        if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return false;
        ++clicks_;
        result = 0;
        return true;
    }

private:
    int& clicks_;
};

// Holds the windows and the parts drawn on them. The host must be loaded before the outer frame is
// made, and the outer frame before the inner one, because each needs its parent's window handle.
class Containers : public testing::Test {
protected:
    Containers() {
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
    // Parts go first, since they were built on containers that must still exist, then child
    // windows before their parents. The idle work left after unloading is run here so that it does
    // not reach into the next test.
    ~Containers() override {
        parts.clear();
        box.reset();
        inner.reset();
        outer.reset();
        host.unloadNow();
        platform::runIdleWork();
    }
    // Reads the screen rather than a device context of the window, so a pixel counts only once it
    // has really been displayed there.
    static COLORREF at(HWND window, int x, int y) {
        POINT p{x, y};
        ClientToScreen(window, &p);
        return screenPixel(p.x, p.y);
    }
    // The pixels of a rectangle of the window's client area, row by row, taken in one copy.
    static std::vector<COLORREF> pixelsOf(HWND window, RECT r) {
        // A RECT has the layout of two POINTs, which lets one call move both corners to screen
        // coordinates. The parameter is a copy, so the caller's rectangle stays in client
        // coordinates.
        MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&r), 2);
        return testing_support::screenPixels(r);
    }
    // Painting waits for messages, so the first look after a change has to pump them. The result
    // is false if the colour has not come within the bound.
    static bool showsSoon(HWND window, int x, int y, COLORREF c) {
        return pumpUntil([&] { return at(window, x, y) == c; }, kBoundMs);
    }
    // Builds a part on the container and keeps it in parts. The returned reference survives later
    // additions, because a growing vector moves the pointers and not the parts; it ends with
    // parts.clear().
    template <typename Part, typename Design>
    Part& add(platform::PartContainer& container, const Design& d) {
        auto made = std::make_unique<Part>(container, d);
        Part& part = *made;
        parts.push_back(std::move(made));
        return part;
    }

    platform::Form host{hostDesign()};
    std::unique_ptr<platform::Frame> outer;
    std::unique_ptr<platform::Frame> inner;
    std::unique_ptr<platform::PictureBox> box;
    // Kept in the order added, which the line test uses to match parts to designs by index.
    std::vector<std::unique_ptr<platform::Lightweight>> parts;
};

// Runs four containers with two places each. A filled shape gives the colours and a label without
// text, added over it, takes the mouse; the shape is still expected to show through the label.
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
    // At 120 dpi (12 twips a pixel) the first starts on half pixels, the second has every edge on one.
    const std::vector<platform::TwipsRect> places{{150, 150, 450, 300}, {90, 30, 456, 276}};
    for (const Case& c : cases) {
        for (const platform::TwipsRect& place : places) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(place.left) + "," + std::to_string(place.top));
            const int left = px(place.left), top = py(place.top);
            // The far edge is converted as a sum, not as a converted start plus a converted width.
            // At 120 dpi, 150 and 450 twips are 12.5 and 37.5 pixels; rounding both the same way
            // would give 49 or 51, while their sum, 600, is exactly 50.
            const int right = px(place.left + place.width), bottom = py(place.top + place.height);
            platform::ShapeDesign fill{place, kRed, true, platform::BackStyle::Opaque, kGreen};
            add<platform::Shape>(*c.container, fill);
            platform::LabelDesign hit;
            hit.place = place;
            platform::Label& label = add<platform::Label>(*c.container, hit);
            std::vector<std::string> got;
            // The position arrives as floating twips, so adding a half before the cast rounds it
            // to the nearest whole number for comparison. The handler refers to got, which lives
            // until after the parts are cleared.
            label.onMouseDown = [&](short& b, short&, float& x, float& y) {
                got.push_back("down " + std::to_string(b) + " " + std::to_string(static_cast<int>(x + 0.5f)) + "," +
                              std::to_string(static_cast<int>(y + 0.5f)));
            };
            label.onClick = [&] { got.push_back("click"); };

            // Three pixels in lies past the border on both axes, so green here means that the fill
            // has been painted. The probes that follow need no wait of their own.
            EXPECT_TRUE(showsSoon(c.window, left + 3, top + 3, kGreen)) << "filled with the back colour";
            EXPECT_EQ(at(c.window, left, top), kRed) << "inside a border";
            EXPECT_EQ(at(c.window, right - 1, bottom - 1), kRed) << "to the last pixel before its far edges";
            // The far edges are exclusive: the shape covers left to right - 1 and top to bottom -
            // 1, and the pixel at right still belongs to the container.
            EXPECT_EQ(at(c.window, right, top + 3), kWhite) << "and nothing beyond";
            EXPECT_EQ(at(c.window, left + 3, bottom), kWhite);
            EXPECT_EQ(at(c.window, left - 1, top + 3), kWhite);

            const LPARAM inside = MAKELPARAM(left + 2, top + 2);
            const LPARAM outside = MAKELPARAM(right + 3, top + 2);
            // SendMessageW returns after the window has handled the message, so got is complete
            // without pumping. The right button goes down three pixels past the label's edge and
            // must add no entry.
            SendMessageW(c.window, WM_LBUTTONDOWN, MK_LBUTTON, inside);
            SendMessageW(c.window, WM_LBUTTONUP, 0, inside);
            SendMessageW(c.window, WM_RBUTTONDOWN, MK_RBUTTON, outside);
            // The expected position counts from the label's edge on the pixel grid: two pixels are
            // 30 twips at 96 dpi and 24 at 120 dpi. Counting from the twips place would be 6 twips
            // off at 120 dpi when that place starts on a half pixel.
            const std::string twoPixels =
                std::to_string(static_cast<int>(2 * platform::twipsPerPixel(testing_support::runDpi()) + 0.5f)) + "," +
                std::to_string(static_cast<int>(2 * platform::twipsPerPixel(testing_support::runDpi()) + 0.5f));
            EXPECT_EQ(got, (std::vector<std::string>{"down 1 " + twoPixels, "click"})) << "two pixels in";
            parts.clear();
            // Waits for the old parts to vanish, because a green pixel left over from this case
            // could satisfy the next case's wait before its own parts are painted.
            ASSERT_TRUE(showsSoon(c.window, left + 3, top + 3, kWhite));
        }
    }
}

// Finds the leftmost and rightmost black pixels of a label and checks in which part of the width
// they lie. A red label directly below shows that neighbours meet without a gap or an overlap.
TEST_F(Containers, ALabelAlignsItsTextAndFillsItsBackWhenOpaque) {
    constexpr int kWidth = 1500;  // left of the frames
    struct Case {
        platform::Alignment alignment;
        int top;  // twips; the label is 450 high and another, red, starts where it ends
        int inkFrom;  // pixels, bounds of where the ink may start and end
        int inkTo;
    };
    // At 96 dpi w is 100 and w / 3 is 33, so the ink is expected in 0 to 33 for left, 33 to 67 for
    // centre and 67 to 100 for right.
    const int w = px(kWidth);
    // At 120 dpi (12 twips a pixel) 450 and 150 twips fall on half pixels.
    const std::vector<Case> cases{{platform::Alignment::Left, 0, 0, w / 3},
                                  {platform::Alignment::Center, 0, w / 3, w - w / 3},
                                  {platform::Alignment::Right, 0, w - w / 3, w},
                                  {platform::Alignment::Left, 150, 0, w / 3},
                                  {platform::Alignment::Right, 42, w - w / 3, w}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        SCOPED_TRACE(c.top);
        platform::LabelDesign d;
        d.place = {0, c.top, kWidth, 450};
        d.text = L"ЖЖ";
        d.foreColor = 0;
        d.alignment = c.alignment;
        d.backStyle = platform::BackStyle::Opaque;
        d.backColor = kGreen;
        add<platform::Label>(host, d);
        platform::LabelDesign below;
        below.place = {0, c.top + 450, kWidth, 150};
        below.backStyle = platform::BackStyle::Opaque;
        below.backColor = kRed;
        add<platform::Label>(host, below);
        const int top = py(c.top), bottom = py(c.top + 450);
        ASSERT_TRUE(showsSoon(host.hwnd(), w - 1, bottom - 1, kGreen)) << "the back colour fills the label";
        EXPECT_EQ(at(host.hwnd(), 0, top), kGreen) << "from its first row";
        EXPECT_EQ(at(host.hwnd(), 0, bottom), kRed) << "to the row where the next one starts";
        // Above a label that starts at the host's top there is no pixel of the host to look at.
        if (top > 0) {
            EXPECT_EQ(at(host.hwnd(), 0, top - 1), kWhite);
        }
        // Starting values for an empty search: with no black pixel first stays at w and last at
        // -1, so the final comparison fails instead of passing a label without text.
        int first = w, last = -1;
        const std::vector<COLORREF> label = pixelsOf(host.hwnd(), RECT{0, top, w, bottom});
        for (size_t i = 0; i < label.size(); ++i)
            if (label[i] == 0) {
                // The pixels come row by row and each row is w wide, so the remainder is the
                // column: with w at 100, index 245 is column 45 of row 2. Only pure black counts,
                // which leaves out the blended pixels of smoothed text.
                first = std::min(first, static_cast<int>(i) % w);
                last = std::max(last, static_cast<int>(i) % w);
            }
        EXPECT_GE(first, c.inkFrom);
        EXPECT_LE(last, c.inkTo);
        EXPECT_GT(last, first);
        parts.clear();
        ASSERT_TRUE(showsSoon(host.hwnd(), w - 1, bottom - 1, kWhite));
    }
}

// Reads sizes straight after adding the labels, with no painting in between, so autoSize has to
// take effect by then. The same design is reused: word wrap, once turned on, also holds for the
// third label.
TEST_F(Containers, WordWrapKeepsTheWidthAndGrowsTheHeight) {
    platform::LabelDesign d;
    d.place = {0, 0, 900, 255};
    d.text = L"Вопросы и пожелания на E-Mail";
    d.autoSize = true;
    platform::Label& oneLine = add<platform::Label>(host, d);
    d.wordWrap = true;
    platform::Label& wrapped = add<platform::Label>(host, d);
    d.text = L"Vesmira\r\n\r\nv2.0";
    platform::Label& threeLines = add<platform::Label>(host, d);

    // The unwrapped label has a single line, so its height serves as the unit for the others and
    // the test needs no font measurements.
    const float lineHeight = oneLine.height();
    EXPECT_GT(oneLine.width(), static_cast<float>(px(900))) << "without word wrap it grows sideways";
    EXPECT_FLOAT_EQ(wrapped.width(), static_cast<float>(px(900)));
    EXPECT_GE(wrapped.height(), 3 * lineHeight) << "four words, some to a line";
    EXPECT_FLOAT_EQ(threeLines.height(), 3 * lineHeight) << "CR LF pairs break lines, an empty one included";
}

TEST_F(Containers, ALineCoversItsEndsButTheFarOne) {
    // Left of the frames, above the picture box; at 120 dpi (12 twips a pixel) every end of the
    // last two, and some of the first two, falls on a half pixel.
    const std::vector<platform::LineDesign> lines{{150, 300, 1350, 300, 0x00FF0000},
                                                  {1200, 450, 1200, 1350, 0x00FF0000},
                                                  {90, 630, 1050, 630, 0x00FF0000},
                                                  {1302, 498, 1302, 1398, 0x00FF0000}};
    // The lines run left to right or top to bottom, and none crosses another, so a probe beside
    // one line cannot land on a different one.
    for (const platform::LineDesign& d : lines) add<platform::Line>(host, d);
    ASSERT_TRUE(showsSoon(host.hwnd(), px(150), py(300), 0xFF0000));
    for (size_t i = 0; i < lines.size(); ++i) {
        const platform::LineDesign& d = lines[i];
        SCOPED_TRACE(std::to_string(d.x1) + "," + std::to_string(d.y1) + " to " + std::to_string(d.x2) + "," +
                     std::to_string(d.y2));
        // The cast is right because parts started empty and received only these lines, in this
        // order.
        const auto& line = static_cast<const platform::Line&>(*parts[i]);
        EXPECT_EQ(line.from().x, px(d.x1));
        EXPECT_EQ(line.from().y, py(d.y1));
        EXPECT_EQ(line.to().x, px(d.x2));
        EXPECT_EQ(line.to().y, py(d.y2));

        struct Probe {
            int x, y;
            COLORREF want;
        };
        const bool across = d.y1 == d.y2;
        // Along the line: its first pixel, its last, the far end's, the one before the first;
        // across it, a pixel either side of its middle.
        const int a = across ? px(d.x1) : py(d.y1), b = across ? px(d.x2) : py(d.y2);
        const int fixed = across ? py(d.y1) : px(d.x1), middle = (a + b) / 2;
        // Turns a distance along the line and one aside from it into a point, so one list of
        // probes serves both directions.
        const auto on = [&](int along, int aside) { return across ? POINT{along, fixed + aside} : POINT{fixed + aside, along}; };
        const std::vector<std::pair<POINT, COLORREF>> probes{
            {on(a, 0), 0xFF0000},     {on(b - 1, 0), 0xFF0000}, {on(b, 0), kWhite},
            {on(a - 1, 0), kWhite},   {on(middle, -1), kWhite}, {on(middle, 1), kWhite}};
        for (const auto& [p, want] : probes) EXPECT_EQ(at(host.hwnd(), p.x, p.y), want) << p.x << "," << p.y;
    }
}

TEST_F(Containers, AFrameCaptionCanComeLaterAndMovesTheEdgeDown) {
    EXPECT_EQ(outer->boxRect().top, 0) << "captionless: the edge runs along the top";
    const RECT none = outer->captionRect();
    EXPECT_TRUE(IsRectEmpty(&none));
    // 1500 twips is half the frame's width, so this looks at the middle of the top row, where the
    // edge runs while there is no caption.
    ASSERT_TRUE(pumpUntil([&] { return at(outer->hwnd(), px(1500), 0) != kWhite; }, kBoundMs)) << "the etched edge";

    outer->setCaption(L"Положение");
    EXPECT_EQ(outer->caption(), L"Положение");
    const RECT text = outer->captionRect();
    EXPECT_GT(text.right - text.left, 20);
    // Integer halving: a caption 13 pixels high puts the edge at row 6.
    EXPECT_EQ(outer->boxRect().top, (text.bottom - text.top) / 2) << "the caption's middle on the edge";
    // Row 0 turns white again once the edge has moved down. This wait also lets the new caption be
    // painted before its pixels are read.
    ASSERT_TRUE(pumpUntil([&] { return at(outer->hwnd(), px(1500), 0) == kWhite; }, kBoundMs)) << "the top edge moved";
    const std::vector<COLORREF> caption = pixelsOf(outer->hwnd(), text);
    // Counts pure black pixels, relying on black as the frame's text colour, which the design
    // leaves at its default.
    EXPECT_GT(std::count(caption.begin(), caption.end(), COLORREF{0}), 20) << "the caption is drawn";
}

TEST_F(Containers, FramesHoldNativeControlsThatHearTheirNotificationsAndTheTabKey) {
    int clicksA = 0, clicksB = 0;
    NativeButton a(outer->hwnd(), RECT{10, 10, 40, 30}, clicksA);
    NativeButton b(inner->hwnd(), RECT{10, 40, 40, 60}, clicksB);
    // Two clicks for one button and one for the other, so a notification handed to the wrong
    // control would show in the counts. BM_CLICK is sent, so the handlers have run when the calls
    // return.
    SendMessageW(b.hwnd(), BM_CLICK, 0, 0);
    SendMessageW(b.hwnd(), BM_CLICK, 0, 0);
    SendMessageW(a.hwnd(), BM_CLICK, 0, 0);
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 2) << "a frame in a frame sends the notification back to its child";

    // This style makes the dialog functions look for tab stops among a window's children instead
    // of stopping at the window itself.
    EXPECT_TRUE(GetWindowLongW(outer->hwnd(), GWL_EXSTYLE) & WS_EX_CONTROLPARENT);
    // The two buttons are the only tab stops expected, so the search from either one must come
    // round to the other.
    EXPECT_EQ(GetNextDlgTabItem(host.hwnd(), a.hwnd(), FALSE), b.hwnd()) << "Tab goes into the nested frame";
    EXPECT_EQ(GetNextDlgTabItem(host.hwnd(), b.hwnd(), FALSE), a.hwnd());
}

}  // namespace
