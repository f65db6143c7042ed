// The real input path: the pointer moved and the button pressed through the input queue, the
// looks sampled on the screen.
#include "button_host.h"
#include "pictures.h"
#include "support/input.h"
#include "support/windows.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using controls::dsButton;
using namespace testing_support;

// A screen position, used as the place where the pointer is over neither button.
constexpr POINT kFarAway{5, 5};
// Blue is the high byte of a COLORREF, so the hover surface is a light blue and the frame a full
// blue. The caption has the frame's colour, which is why the surface is sampled beside the text.
constexpr COLORREF kScreenNormal = 0xC0C0C0;
constexpr COLORREF kScreenHover = 0xFFC0C0;
constexpr COLORREF kScreenFrame = 0xFF0000;

// Puts a plain button and a toggle on a shown host window and drives them with real input. Input
// is handled and drawn while messages are pumped, so the tests wait for a look or an event with a
// time limit instead of checking straight after the input.
class Pointer : public ButtonHost {
protected:
    Pointer() {
        // Done before the buttons exist, so that the window does not come up under the pointer.
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(movePointer(kFarAway));
        sett = &placeStored(menuButton(false), L"oxSett", menuButtonPlace());
        about = &placeStored(menuButton(true), L"oxAbout", menuButtonPlace(1));
        host.show();
        sett->letCaption(L"Опции");
        about->letCaption(L"О программе");
        // Only this button's events are recorded; a test that needs those of the other one sets
        // its own handler.
        recordEvents(*sett);
        // Both polls find the pointer away at their first tick and stop.
        pumpUntil([this] { return !sett->Timer1->enabled() && !about->Timer1->enabled(); }, kWaitBoundMs);
        // Drops the MouseOut of that first tick, so that the first event and the count of MouseOut
        // in a test come from the test's own input.
        events.clear();
    }

    static platform::PropertyBag menuButton(bool toggle) {
        return {{L"ForeColor", int32_t(0xFF0000)},
                {L"Font", platform::FontSpec{L"MS Sans Serif", 8.25f, false, false, false, 204}},
                {L"Picture", solidPicture(17, 17, 0xC0C0C0)},
                {L"Toggle", toggle}};
    }

    // The surface left of the caption, which starts at least 4.5 pixels in whatever the font's
    // size at the screen's resolution, and the frame's top-left and bottom-right corners.
    static COLORREF surfacePixel(const dsButton& b) { return at(b, 2, 8); }
    static COLORREF frameCorner(const dsButton& b) { return at(b, 0, 0); }
    // The control is 105 x 17 pixels, so its last column is 104 and its last row 16.
    static COLORREF frameFarCorner(const dsButton& b) { return at(b, 104, 16); }
    // Reads the screen itself and not the control's surface, so the result is what has actually
    // been painted there.
    static COLORREF at(const dsButton& b, int x, int y) {
        const POINT o = screenOrigin(b);
        return screenPixel(o.x + x, o.y + y);
    }
    static POINT pointOf(const dsButton& b, int x, int y) {
        const POINT o = screenOrigin(b);
        return POINT{o.x + x, o.y + y};
    }
    bool pointAt(const dsButton& b, int x, int y) { return movePointer(pointOf(b, x, y), host.hwnd()); }
    bool clickOn(const dsButton& b, int x, int y) { return clickAt(pointOf(b, x, y), host.hwnd()); }
    bool leftButton(const dsButton& b, int x, int y, DWORD flag) { return mouseButton(pointOf(b, x, y), host.hwnd(), flag); }
    // Searches everything recorded since the last clear. An event that is already in the list ends
    // the wait at once, so clear the list before waiting for a second one of the same name.
    bool waitFor(const std::string& event) {
        return pumpUntil([&] { return std::find(events.begin(), events.end(), event) != events.end(); }, kWaitBoundMs);
    }
    // Gives the first occurrence, or events.size() for an event that did not come. Wait for the
    // events before comparing their positions.
    size_t indexOf(const std::string& event) const {
        return static_cast<size_t>(std::find(events.begin(), events.end(), event) - events.begin());
    }

    // Set by the constructor to buttons that the fixture does not delete.
    dsButton* sett = nullptr;
    dsButton* about = nullptr;
};

TEST_F(Pointer, HoverClickAndLeaveShowOnScreenAndRaiseTheEventsInOrder) {
    ASSERT_EQ(surfacePixel(*sett), kScreenNormal);
    ASSERT_EQ(frameCorner(*sett), kScreenNormal);

    ASSERT_TRUE(pointAt(*sett, 80, 8));
    ASSERT_TRUE(pumpUntil([&] { return surfacePixel(*sett) == kScreenHover; }, kWaitBoundMs)) << "highlight under the pointer";
    EXPECT_EQ(frameCorner(*sett), kScreenFrame);
    EXPECT_EQ(frameFarCorner(*sett), kScreenFrame);
    EXPECT_EQ(surfacePixel(*about), kScreenNormal) << "the other button is not touched";

    ASSERT_TRUE(clickOn(*sett, 80, 8));
    ASSERT_TRUE(waitFor("Click"));
    EXPECT_EQ(surfacePixel(*sett), kScreenHover) << "a plain button keeps the highlight after a click";

    ASSERT_TRUE(movePointer(kFarAway));
    ASSERT_TRUE(waitFor("MouseOut")) << "the poll notices the pointer leaving";
    ASSERT_TRUE(pumpUntil([&] { return surfacePixel(*sett) == kScreenNormal; }, kWaitBoundMs));
    EXPECT_EQ(frameCorner(*sett), kScreenNormal) << "and the frame is gone";
    EXPECT_FALSE(sett->Timer1->enabled());

    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "MouseMove 0");
    EXPECT_LT(indexOf("MouseDown 1"), indexOf("MouseUp 1"));
    // Click must follow MouseUp directly, with no MouseMove or other event between them.
    EXPECT_EQ(indexOf("MouseUp 1") + 1, indexOf("Click"));
    EXPECT_EQ(events.back(), "MouseOut");
    // The poll stops itself on the tick that raises MouseOut, so there is no second one while the
    // pointer stays away.
    EXPECT_EQ(std::count(events.begin(), events.end(), "MouseOut"), 1);
}

TEST_F(Pointer, APressedMoveHidesTheFrameUntilTheButtonIsReleased) {
    ASSERT_TRUE(pointAt(*sett, 30, 8));
    ASSERT_TRUE(pumpUntil([&] { return frameCorner(*sett) == kScreenFrame; }, kWaitBoundMs));
    ASSERT_TRUE(leftButton(*sett, 30, 8, MOUSEEVENTF_LEFTDOWN));
    // Pressing alone does not change the look. It takes a move with the left button down, so the
    // pointer goes from (30, 8) to (40, 9) before the release.
    ASSERT_TRUE(pointAt(*sett, 40, 9));
    ASSERT_TRUE(pumpUntil([&] { return frameCorner(*sett) == kScreenNormal; }, kWaitBoundMs)) << "pressed: no frame";
    EXPECT_EQ(surfacePixel(*sett), kScreenNormal);
    ASSERT_TRUE(leftButton(*sett, 40, 9, MOUSEEVENTF_LEFTUP));
    ASSERT_TRUE(waitFor("Click"));
    // Another position, because the highlight comes back with a move and not with the release.
    ASSERT_TRUE(pointAt(*sett, 50, 8));
    EXPECT_TRUE(pumpUntil([&] { return frameCorner(*sett) == kScreenFrame; }, kWaitBoundMs)) << "the next move highlights";
}

TEST_F(Pointer, AToggleThatIsOnKeepsItsLookWhenThePointerLeaves) {
    int outs = 0;
    // Counts the leaving of the toggle, whose events are not recorded.
    about->MouseOut = [&] { ++outs; };
    ASSERT_TRUE(pointAt(*about, 80, 8));
    ASSERT_TRUE(pumpUntil([&] { return surfacePixel(*about) == kScreenHover; }, kWaitBoundMs));
    ASSERT_TRUE(clickOn(*about, 80, 8));
    // The value turns true when the click is handled; leaving before that would test a toggle that
    // is still off.
    ASSERT_TRUE(pumpUntil([&] { return about->Value(); }, kWaitBoundMs));
    ASSERT_TRUE(movePointer(kFarAway));
    ASSERT_TRUE(pumpUntil([&] { return outs == 1; }, kWaitBoundMs));
    EXPECT_FALSE(about->Timer1->enabled());
    // Whatever the leaving drew has reached the screen.
    ASSERT_TRUE(pumpUntil([&] { return screenShows(host.hwnd()); }, kWaitBoundMs));
    // These are the same colours as before the pointer left. Without the wait for the screen, a
    // look that was wrongly reset but not yet painted would pass.
    EXPECT_EQ(surfacePixel(*about), kScreenHover) << "still on";
    EXPECT_EQ(frameCorner(*about), kScreenFrame);
}

}  // namespace

namespace {

using controls::dsButton;
using namespace testing_support;

TEST_F(Pointer, AClickGivesTheButtonTheKeyboard) {
    // Keyboard input goes to the foreground window, so the host must be in front before the key is
    // pressed.
    SetForegroundWindow(host.hwnd());
    ASSERT_TRUE(clickOn(*sett, 80, 8));
    ASSERT_TRUE(waitFor("Click"));
    EXPECT_EQ(GetFocus(), sett->Picture1->hwnd()) << "the surface took the focus";
    // Removes the mouse events of the click, so that the first event below is the key's.
    events.clear();
    ASSERT_TRUE(pressKey(host.hwnd(), 'Q'));
    // KeyUp is the last event of the keystroke, so KeyDown and KeyPress are in the list by then.
    // 'Q' is key code 81 whatever the case, while the character q is 113.
    ASSERT_TRUE(waitFor("KeyUp 81 0")) << "keys typed on the keyboard reach it";
    EXPECT_EQ(events.front(), "KeyDown 81 0");
    EXPECT_EQ(std::count(events.begin(), events.end(), "KeyPress 113"), 1) << "the typed character, lower case";
}

}  // namespace
