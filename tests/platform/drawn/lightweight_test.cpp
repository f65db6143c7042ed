/*
 * Puts labels, shapes and picture views on a picture box and checks how they share its one window:
 * mouse messages sent to the box must reach the right part, and what the parts draw must show on
 * the screen in their order. The fixture loads a borderless form and makes the box on its window.
 * Labels made through the fixture write their events into one list, which the tests compare with
 * expected lines in whole twips. Places are given in pixels and turned into twips for the designs.
 * The test that reads the screen has to show the host first; the others send messages or measure
 * without showing it.
 */
#include "platform/drawing/surface.h"
#include "platform/drawn/image_view.h"
#include "platform/drawn/label.h"
#include "platform/drawn/picture_box.h"
#include "platform/drawn/shape.h"
#include "platform/runtime/app.h"
#include "platform/runtime/form.h"
#include "platform/win32/errors.h"
#include "platform/win32/screen.h"
#include "support/twips.h"
#include "support/windows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using testing_support::twipsPlace;

constexpr COLORREF kBoxColour = 0x00FFFFFF;
// In pixels the box is 100 by 40, the left half covers columns 0 to 49 and the overlap 25 to 74,
// so columns 25 to 49 belong to both parts.
platform::TwipsRect wholeBox() { return twipsPlace(0, 0, 100, 40); }
platform::TwipsRect leftHalf() { return twipsPlace(0, 0, 50, 20); }
platform::TwipsRect overlap() { return twipsPlace(25, 0, 50, 20); }

// Pixels as the recorded events show them: whole twips.
std::string eventTwips(int pixels) {
    // Cuts off the fraction just as the label handlers do with their coordinates; at 12 twips a
    // pixel, 5 pixels give "60".
    return std::to_string(
        static_cast<int>(static_cast<float>(pixels) * platform::twipsPerPixel(testing_support::runDpi())));
}
// Must give the same text as the onMouseDown handler in label below, with x and y as pixels from
// the part's corner.
std::string down(const char* part, int button, int x, int y) {
    return std::string(part) + " down " + std::to_string(button) + " " + eventTwips(x) + "," + eventTwips(y);
}

platform::FormDesign hostDesign() {
    platform::FormDesign d;
    d.border = platform::FormBorder::None;
    d.showInTaskbar = false;
    d.startUp = platform::StartUpPosition::Manual;
    d.left = platform::pixelsToTwips(200, testing_support::runDpi());
    d.top = platform::pixelsToTwips(200, testing_support::runDpi());
    return d;
}

platform::PictureBoxDesign boxDesign() {
    platform::PictureBoxDesign d;
    d.place = wholeBox();
    // Without a border, client pixel 0,0 is the box's corner on the screen and 99,39 its last
    // pixel, which the drawing test relies on.
    d.borderStyle = 0;
    d.backColor = kBoxColour;
    return d;
}

platform::LabelDesign labelAt(const platform::TwipsRect& place, const wchar_t* text) {
    platform::LabelDesign d;
    d.place = place;
    d.text = text;
    return d;
}

class Lightweights : public testing::Test {
protected:
    Lightweights() {
        // The box is made on the form's window handle, so the form has to be loaded first.
        host.load([] {});
        box = std::make_unique<platform::PictureBox>(host.hwnd(), boxDesign());
    }
    ~Lightweights() override {
        // The parts go while the box they were made on still exists. The box itself, a member
        // declared after host, is destroyed after this body and before host.
        parts.clear();
        host.unloadNow();
        platform::runIdleWork();
    }
    // The label belongs to parts, and the reference stays good until parts is cleared. The
    // handlers keep the name as a bare pointer, so it has to outlive the label, as a string
    // literal does.
    platform::Label& label(const platform::TwipsRect& place, const char* name) {
        auto made = std::make_unique<platform::Label>(*box, labelAt(place, L""));
        platform::Label& l = *made;
        l.onMouseDown = [this, name](short& b, short&, float& x, float& y) {
            got.push_back(std::string(name) + " down " + std::to_string(b) + " " + std::to_string(int(x)) + "," +
                          std::to_string(int(y)));
        };
        l.onMouseMove = [this, name](short&, short&, float& x, float&) {
            got.push_back(std::string(name) + " move " + std::to_string(int(x)));
        };
        l.onClick = [this, name] { got.push_back(std::string(name) + " click"); };
        parts.push_back(std::move(made));
        return l;
    }
    // SendMessage returns once the window has handled the message, so the recorded events can be
    // compared right after it, with no pumping.
    void send(UINT message, WPARAM keys, int x, int y) {
        SendMessageW(box->hwnd(), message, keys, MAKELPARAM(x, y));
    }
    COLORREF screenAt(int x, int y) {
        POINT p{x, y};
        ClientToScreen(box->hwnd(), &p);
        return testing_support::screenPixel(p.x, p.y);
    }

    platform::Form host{hostDesign()};
    std::unique_ptr<platform::PictureBox> box;
    // The vector holds pointers, so labels stay where they are when it grows and references from
    // label remain valid.
    std::vector<std::unique_ptr<platform::Lightweight>> parts;
    std::vector<std::string> got;
};

TEST_F(Lightweights, TheTopmostInputPartUnderThePointerGetsTheMouse) {
    label(leftHalf(), "A");
    platform::Label& b = label(overlap(), "B");
    // Made last and as large as the box, so it lies over both labels; if a shape took input, no
    // label would get a press.
    auto frame = std::make_unique<platform::Shape>(*box, platform::ShapeDesign{wholeBox(), 0, true});
    std::vector<std::string> own;
    box->onMouseDown = [&](short&, short&, float& x, float&) { own.push_back("box " + std::to_string(int(x))); };

    // Column 30 is in both labels and goes to the later one, B, as 30 - 25 = 5; column 10 is in A
    // alone; column 90 is past both. Right presses are used because no release is sent, and a left
    // one would keep its part.
    send(WM_RBUTTONDOWN, MK_RBUTTON, 30, 5);
    send(WM_RBUTTONDOWN, MK_RBUTTON, 10, 5);
    send(WM_RBUTTONDOWN, MK_RBUTTON, 90, 5);
    EXPECT_EQ(got, (std::vector<std::string>{down("B", 2, 5, 5), down("A", 2, 10, 5)}))
        << "twips from the part's corner; the shape on top takes nothing";
    EXPECT_EQ(own, (std::vector<std::string>{"box " + eventTwips(90)}))
        << "outside every part: the box's own event";

    got.clear();
    // B is enabled again before it is hidden, so each state is tried by itself; the columns 30 and
    // 31 tell the two presses apart.
    b.setEnabled(false);
    send(WM_RBUTTONDOWN, MK_RBUTTON, 30, 5);
    b.setEnabled(true);
    b.setVisible(false);
    send(WM_RBUTTONDOWN, MK_RBUTTON, 31, 5);
    EXPECT_EQ(got, (std::vector<std::string>{down("A", 2, 30, 5), down("A", 2, 31, 5)}))
        << "disabled or hidden parts let it through";
}

TEST_F(Lightweights, ALeftPressKeepsThePartUntilTheRelease) {
    label(leftHalf(), "A");
    send(WM_LBUTTONDOWN, MK_LBUTTON, 10, 5);
    // Column 80 is outside A, which ends at 50, yet the move still goes to A and is measured from
    // its corner. After the release the same move reaches no label.
    send(WM_MOUSEMOVE, MK_LBUTTON, 80, 5);
    send(WM_LBUTTONUP, 0, 80, 5);
    send(WM_MOUSEMOVE, 0, 80, 5);
    EXPECT_EQ(got, (std::vector<std::string>{down("A", 1, 10, 5), "A move " + eventTwips(80)}))
        << "released outside it: no click";
    got.clear();
    send(WM_LBUTTONDOWN, MK_LBUTTON, 10, 5);
    send(WM_LBUTTONUP, 0, 12, 6);
    EXPECT_EQ(got, (std::vector<std::string>{down("A", 1, 10, 5), "A click"}));
}

TEST_F(Lightweights, AnAutoSizedLabelTakesTheSizeOfItsText) {
    // An empty place, so the size measured below can come from the text alone.
    platform::LabelDesign d = labelAt({}, L"Опции");
    d.autoSize = true;
    platform::Label l(*box, d);
    platform::OwnedGdi font = platform::createFont(l.font(), testing_support::runDpi());
    HDC screen = GetDC(nullptr);
    SIZE size{};
    TEXTMETRICW tm{};
    {
        // The inner block ends the font's selection before the screen's context is released. The 5
        // is the number of characters in the text.
        platform::Selected into(screen, font.get());
        GetTextExtentPoint32W(screen, L"Опции", 5, &size);
        GetTextMetricsW(screen, &tm);
    }
    ReleaseDC(nullptr, screen);
    EXPECT_FLOAT_EQ(l.width(), static_cast<float>(size.cx));
    EXPECT_FLOAT_EQ(l.height(), static_cast<float>(tm.tmHeight));
    l.setWidth(10);
    EXPECT_FLOAT_EQ(l.width(), 10) << "a width can be set";
    l.setText(L"Опции");
    EXPECT_FLOAT_EQ(l.width(), static_cast<float>(size.cx)) << "and the next text sizes it again";
    l.setText(L"");
    EXPECT_FLOAT_EQ(l.width(), 0);
    EXPECT_FLOAT_EQ(l.height(), static_cast<float>(tm.tmHeight)) << "an empty text is a line high";
    l.setAutoSize(false);
    // The width is still 0 from the empty text, so a label that went on sizing itself would show
    // here.
    l.setText(L"Опции и ещё");
    EXPECT_FLOAT_EQ(l.width(), 0) << "without auto-size the size stays";
    EXPECT_THROW(l.setWidth(-1), platform::Error);
    // The width given is valid and the height less than one unit below zero: it is refused, not
    // rounded to nothing.
    EXPECT_THROW(l.move(0, 0, 5, -0.5f), platform::Error);
    EXPECT_FLOAT_EQ(l.height(), static_cast<float>(tm.tmHeight)) << "a refused size changes nothing";
}

TEST_F(Lightweights, PartsAreDrawnOverTheBoxInTheirOrder) {
    host.show();
    // The view covers pixels 10 to 29 both ways, so the 2 by 2 picture has to be stretched to
    // reach 29,29, and 30,30 is the box again.
    platform::ImageViewDesign view{twipsPlace(10, 10, 20, 20)};
    platform::ImageView image(*box, view);
    platform::Surface red(2, 2, 0x0000FF);
    image.setPicture(platform::Picture::fromBitmap(red.copyBitmap()));
    platform::Shape frame(*box, platform::ShapeDesign{wholeBox(), 0x00FF0000, true});
    platform::LabelDesign d = labelAt(twipsPlace(40, 0, 60, 40), L"WWWW");
    d.foreColor = 0x00000000;
    platform::Label text(*box, d);
    // The outcome is not checked here: if the picture does not come in time, the expectations
    // below say which pixel is wrong.
    testing_support::pumpUntil([&] { return screenAt(29, 29) == 0x0000FFu; }, testing_support::kWaitBoundMs);
    EXPECT_EQ(screenAt(10, 10), 0x0000FFu) << "the picture stretched to the view";
    EXPECT_EQ(screenAt(29, 29), 0x0000FFu);
    EXPECT_EQ(screenAt(30, 30), kBoxColour);
    EXPECT_EQ(screenAt(0, 0), 0x00FF0000u) << "the frame along the edge";
    EXPECT_EQ(screenAt(99, 39), 0x00FF0000u);
    // This point is inside the label as well as the frame, so the label too must leave its
    // background unpainted.
    EXPECT_EQ(screenAt(50, 20), kBoxColour) << "inside it the box shows";
    // Counts pure black pixels, leaving out the frame's rows at top and bottom. Smoothed edges are
    // other shades, so a lower bound is used and not an exact number.
    int ink = 0;
    for (int x = 40; x < 100; ++x)
        for (int y = 1; y < 39; ++y) ink += screenAt(x, y) == 0 ? 1 : 0;
    EXPECT_GT(ink, 20) << "the label's text";

    frame.setVisible(false);
    image.move(10, 10, 0, 0);
    testing_support::pumpUntil([&] { return screenAt(0, 0) == kBoxColour; }, testing_support::kWaitBoundMs);
    EXPECT_EQ(screenAt(0, 0), kBoxColour) << "hidden, the frame is not drawn";
    EXPECT_EQ(screenAt(15, 15), kBoxColour) << "at a zero extent the view shows nothing";
}

}  // namespace
