/*
 * Drives the button through mouse and key messages sent to its surface and through single ticks of
 * its poll, and checks the look, the icon, the icon's offset, the value, the events and the
 * notifications. Moves and clicks arrive as messages, while leaving is noticed by a tick that
 * finds the pointer outside. SendMessageW returns after the message has been handled, so the
 * checks follow at once without pumping. The tables cover sequences of acts and the exact edges of
 * the control; the single tests cover the order of events and the Value and Toggle setters.
 */
#include "button_host.h"
#include "button_looks.h"
#include "controls/ds_button_colors.h"
#include "pictures.h"
#include "support/twips.h"

#include <gtest/gtest.h>

#include <windowsx.h>

namespace {

using controls::dsButton;
using namespace testing_support;

constexpr int kWidth = 105;
constexpr int kHeight = 17;
// Both points are in pixels from the control's top-left corner; x = 300 lies well beyond the width
// of 105.
constexpr POINT kOver{60, 8};
constexpr POINT kAway{300, 8};

// A button with an icon whose top-left pixel is opaque, driven through its surface's messages
// and its poll, with the pointer fixed for the poll.
class States : public ButtonHost {
protected:
    dsButton& button(bool toggle = false) {
        dsButton& b = placeStored({{L"Toggle", toggle},
                                   {L"Picture", pictureOf(17, 17, [](int x, int y) {
                                        return x == 0 && y == 0 ? COLORREF(0x0000FF) : controls::kControlBackColor;
                                    })}});
        // Attached after placing, so the list starts with what the test itself causes.
        recordEvents(b);
        return b;
    }
    static void send(dsButton& b, UINT message, WPARAM keys, POINT at) {
        // Each coordinate travels as a 16-bit word: (-1, 8) is sent as 0x0008FFFF, and the low
        // word is -1 again when it is read as signed.
        SendMessageW(b.Picture1->hwnd(), message, keys, MAKELPARAM(at.x, at.y));
    }
    static void move(dsButton& b, WPARAM keys = 0, POINT at = kOver) { send(b, WM_MOUSEMOVE, keys, at); }
    static void press(dsButton& b, POINT at = kOver) { send(b, WM_LBUTTONDOWN, MK_LBUTTON, at); }
    // The message reports the buttons still down after the release, so the left one is no longer
    // among them.
    static void release(dsButton& b, POINT at = kOver) { send(b, WM_LBUTTONUP, 0, at); }
    // One poll with the pointer at a point of the control's client area.
    static void poll(dsButton& b, POINT at) {
        const POINT origin = screenOrigin(b);
        // The pointer position is in screen coordinates, so the control's origin is added.
        platform::win::setCursorPosForTest(POINT{origin.x + at.x, origin.y + at.y});
        // Calls the tick directly, which works even when the poll has already stopped itself.
        b.Timer1_Timer();
    }
};

// Leave is a poll with the pointer outside and not a message. ReleaseAway is a button release at
// the same outside point, which makes no click.
enum class Act { Move, PressedMove, Press, Release, ReleaseAway, Leave };

// An act and the complete state expected after it, including the parts that the act must leave as
// they were.
struct Step {
    Act act;
    Look look;
    Icon icon;
    int offset;  // of the icon from its base, both ways
    bool value;
};

struct Sequence {
    const char* name;
    bool toggle;
    std::vector<Step> steps;
};

class Sequences : public States, public testing::WithParamInterface<Sequence> {};

// One button goes through all the steps of a row, so a step depends on those before it, and a
// failure can show again in the steps that follow.
TEST_P(Sequences, GiveTheLooksStepByStep) {
    dsButton& b = button(GetParam().toggle);
    size_t n = 0;
    for (const Step& s : GetParam().steps) {
        switch (s.act) {
            case Act::Move: move(b); break;
            case Act::PressedMove: move(b, MK_LBUTTON); break;
            case Act::Press: press(b); break;
            case Act::Release: release(b); break;
            case Act::ReleaseAway: release(b, kAway); break;
            case Act::Leave: poll(b, kAway); break;
        }
        // Counted from 1, for the messages only.
        ++n;
        EXPECT_EQ(lookOf(b), s.look) << "after step " << n;
        EXPECT_EQ(iconOf(b), s.icon) << "after step " << n;
        EXPECT_EQ(iconOffset(b).x, s.offset) << "after step " << n;
        EXPECT_EQ(iconOffset(b).y, s.offset) << "after step " << n;
        EXPECT_EQ(b.Value(), s.value) << "after step " << n;
    }
}

// A highlighting move puts the icon at -1, a click or a leave that resets the look puts it at 1.
// These are positions from the base and do not add up: the Toggle row has two clicks, and the
// offset is 1 after both. In the ToggleReleasedOutside row the value stays true after the release
// outside, and the click at the end turns it off.
INSTANTIATE_TEST_SUITE_P(
    Uses, Sequences,
    testing::Values(
        // Pressed and released without moving: the click keeps the highlight; the next move
        // shows the hover image without touching the frame.
        Sequence{"PlainButton",
                 false,
                 {{Act::Move, kHighlightLook, Icon::Hover, -1, false},
                  {Act::Press, kHighlightLook, Icon::Hover, -1, false},
                  {Act::Release, kHighlightLook, Icon::Pressed, 1, false},
                  {Act::Move, kHighlightLook, Icon::Hover, -1, false},
                  {Act::PressedMove, kPressedLook, Icon::Hover, -1, false},
                  {Act::Move, kHighlightLook, Icon::Hover, -1, false},
                  {Act::Leave, kNormalLook, Icon::Assigned, 1, false}}},
        // On: moves change nothing, leaving keeps the look; off again while still over it,
        // and the next move highlights.
        Sequence{"Toggle",
                 true,
                 {{Act::Move, kHighlightLook, Icon::Hover, -1, false},
                  {Act::Press, kHighlightLook, Icon::Hover, -1, false},
                  {Act::Release, kHighlightLook, Icon::Pressed, 1, true},
                  {Act::Move, kHighlightLook, Icon::Pressed, 1, true},
                  {Act::Leave, kHighlightLook, Icon::Pressed, 1, true},
                  {Act::Move, kHighlightLook, Icon::Pressed, 1, true},
                  {Act::Press, kHighlightLook, Icon::Pressed, 1, true},
                  {Act::Release, kNormalLook, Icon::Pressed, 1, false},
                  {Act::Move, kHighlightLook, Icon::Hover, -1, false}}},
        // A left-button move on a toggle that is on hides the frame; released outside, no
        // click comes, and hovering never brings the frame back.
        Sequence{"ToggleReleasedOutside",
                 true,
                 {{Act::Move, kHighlightLook, Icon::Hover, -1, false},
                  {Act::Press, kHighlightLook, Icon::Hover, -1, false},
                  {Act::Release, kHighlightLook, Icon::Pressed, 1, true},
                  {Act::Press, kHighlightLook, Icon::Pressed, 1, true},
                  {Act::PressedMove, kPressedLook, Icon::Pressed, 1, true},
                  {Act::ReleaseAway, kPressedLook, Icon::Pressed, 1, true},
                  {Act::Move, kPressedLook, Icon::Pressed, 1, true},
                  {Act::Leave, kPressedLook, Icon::Pressed, 1, true},
                  {Act::Move, kPressedLook, Icon::Pressed, 1, true},
                  {Act::Press, kPressedLook, Icon::Pressed, 1, true},
                  {Act::Release, kNormalLook, Icon::Pressed, 1, false}}}),
    [](const testing::TestParamInfo<Sequence>& info) { return std::string(info.param.name); });

TEST_F(States, AClickRaisesMouseDownMouseUpThenClick) {
    dsButton& b = button();
    press(b);
    release(b);
    EXPECT_EQ(events, (std::vector<std::string>{"MouseDown 1", "MouseUp 1", "Click"}));
    events.clear();
    press(b);
    // The press was inside, so the place of the release alone decides that no Click follows.
    release(b, kAway);
    EXPECT_EQ(events, (std::vector<std::string>{"MouseDown 1", "MouseUp 1"})) << "released outside: no click";
    events.clear();
    // Sent alone, without the presses and releases that surround it in a real double click, so one
    // event is expected.
    send(b, WM_LBUTTONDBLCLK, MK_LBUTTON, kOver);
    EXPECT_EQ(events, (std::vector<std::string>{"DblClick"}));
}

TEST_F(States, MouseEventsCarryTwipsFromTheHitAreasCorner) {
    dsButton& b = button();
    // The handler can't give -1 for the points used here, so a MouseDown that never comes fails
    // the checks.
    float x = -1, y = -1;
    // Replaces the recording handler for this event.
    b.MouseDown = [&](short&, short&, float& ex, float& ey) { x = ex; y = ey; };
    press(b, POINT{10, 5});
    // A twip is 1/1440 inch. At 96 dots per inch a pixel is 15 twips, so (10, 5) arrives as (150,
    // 75).
    EXPECT_FLOAT_EQ(x, 10 * platform::twipsPerPixel(testing_support::runDpi()));
    EXPECT_FLOAT_EQ(y, 5 * platform::twipsPerPixel(testing_support::runDpi()));
}

// With the left button held the hit area keeps the mouse: a move just past the surface still
// reaches it, and the guard decides.
struct CapturedMove {
    POINT at;
    // Whether MouseMove is expected to be raised.
    bool raised;
};

class Guard : public States, public testing::WithParamInterface<CapturedMove> {};

TEST_P(Guard, IncludesTheEdgeOfTheExtentInTwips) {
    dsButton& b = button();
    // Makes the hit area take the mouse, as it would for a real move past the edge.
    press(b);
    events.clear();
    move(b, MK_LBUTTON, GetParam().at);
    // The list was cleared after the press, so it is non-empty only if the move raised something.
    EXPECT_EQ(!events.empty(), GetParam().raised) << "move to (" << GetParam().at.x << ", " << GetParam().at.y << ")";
    EXPECT_TRUE(b.Timer1->enabled());
}

// The limits are inclusive: x = 105 passes although the last column is 104, and 106 fails. At the
// low end 0 passes and -1 fails.
INSTANTIATE_TEST_SUITE_P(Bounds, Guard,
                         testing::Values(CapturedMove{{kWidth, 8}, true}, CapturedMove{{kWidth + 1, 8}, false},
                                         CapturedMove{{8, kHeight}, true}, CapturedMove{{8, kHeight + 1}, false},
                                         CapturedMove{{0, 0}, true}, CapturedMove{{-1, 8}, false},
                                         CapturedMove{{8, -1}, false}));

TEST_F(States, AMoveThatFailsTheGuardOnlyStartsThePoll) {
    dsButton& b = button();
    // A new button is already polling. Without stopping that first, the check that a move starts
    // the poll would prove nothing.
    poll(b, kAway);
    ASSERT_FALSE(b.Timer1->enabled());
    events.clear();
    const Look before = lookOf(b);
    // This local hides the fixture's button() function, so the button has to be made before it.
    short button = 0, shift = 0;
    // In twips, as the handler gets them. Only x is out of range: 30 twips is 2 pixels at 96 dots
    // per inch, well inside the height.
    float x = -1, y = 30;
    b.Label2_MouseMove(button, shift, x, y);
    EXPECT_TRUE(b.Timer1->enabled()) << "every move starts the poll";
    EXPECT_TRUE(events.empty()) << "no MouseMove";
    EXPECT_EQ(lookOf(b), before);
    EXPECT_EQ(iconOf(b), Icon::Assigned);
}

struct ButtonsCase {
    WPARAM keys;
    Look look;
};

class HeldButtons : public States, public testing::WithParamInterface<ButtonsCase> {};

// The button argument is compared as a whole and not by its left bit. Left and right together are
// 1 | 2 = 3, which is not 1, so the button is highlighted as if nothing were held.
TEST_P(HeldButtons, OnlyTheLeftButtonAloneCountsAsPressed) {
    dsButton& b = button();
    move(b, GetParam().keys);
    EXPECT_EQ(lookOf(b), GetParam().look);
}

INSTANTIATE_TEST_SUITE_P(Buttons, HeldButtons,
                         testing::Values(ButtonsCase{MK_LBUTTON, kPressedLook},
                                         ButtonsCase{MK_LBUTTON | MK_RBUTTON, kHighlightLook},
                                         ButtonsCase{MK_RBUTTON, kHighlightLook}, ButtonsCase{0, kHighlightLook}));

TEST_F(States, TheHostCanChangeTheButtonArgumentOfMouseMove) {
    dsButton& b = button();
    // The argument is passed by reference. The move is sent with no button down, so the pressed
    // look can come only from the 1 written here.
    b.MouseMove = [](short& button, short&, float&, float&) { button = 1; };
    move(b);
    EXPECT_EQ(lookOf(b), kPressedLook) << "the handler sees the value the host left";
}

struct PollCase {
    POINT at;
    bool inside;
};

class Poll : public States, public testing::WithParamInterface<PollCase> {};

TEST_P(Poll, CountsOnePixelBeyondTheLastColumnAndRowAsInside) {
    dsButton& b = button();
    // Highlights first, so that the look below shows whether the tick reset it.
    move(b);
    events.clear();
    poll(b, GetParam().at);
    EXPECT_EQ(b.Timer1->enabled(), GetParam().inside);
    // An inside tick raises nothing and keeps polling; an outside one raises MouseOut and stops
    // the poll.
    EXPECT_EQ(events, GetParam().inside ? std::vector<std::string>{} : std::vector<std::string>{"MouseOut"});
    EXPECT_EQ(lookOf(b), GetParam().inside ? kHighlightLook : kNormalLook);
}

// The same inclusive limits as for moves: (105, 8) counts as inside and (106, 8) does not.
INSTANTIATE_TEST_SUITE_P(Bounds, Poll,
                         testing::Values(PollCase{{kWidth, 8}, true}, PollCase{{kWidth + 1, 8}, false},
                                         PollCase{{8, kHeight}, true}, PollCase{{8, kHeight + 1}, false},
                                         PollCase{{0, 0}, true}, PollCase{{-1, 0}, false}));

TEST_F(States, TheFirstTickOutsideRaisesMouseOutThoughThePointerNeverEntered) {
    dsButton& b = button();
    EXPECT_TRUE(b.Timer1->enabled()) << "polling from creation";
    // Before the first move or tick the icon is still at its base.
    EXPECT_EQ(iconOffset(b).x, 0);
    poll(b, kAway);
    EXPECT_EQ(events, (std::vector<std::string>{"MouseOut"}));
    EXPECT_FALSE(b.Timer1->enabled());
    EXPECT_EQ(lookOf(b), kNormalLook);
    EXPECT_EQ(iconOf(b), Icon::Assigned);
    // The leave moves the icon to 1 even though no highlight had put it at -1.
    EXPECT_EQ(iconOffset(b).x, 1);
    EXPECT_EQ(iconOffset(b).y, 1);
}

TEST_F(States, ValueOnAPlainButtonIsForcedOffAndStillNotified) {
    dsButton& b = button();
    // Gives the button a highlight and an icon at -1, so that the reset of the look can be told
    // from the icon's position.
    move(b);
    notifications.clear();
    b.letValue(true);
    EXPECT_FALSE(b.Value());
    EXPECT_EQ(lookOf(b), kNormalLook);
    EXPECT_EQ(iconOf(b), Icon::Assigned);
    EXPECT_EQ(iconOffset(b).x, -1) << "the icon does not move";
    EXPECT_EQ(notifications, (std::vector<std::wstring>{L"Value"}));
}

TEST_F(States, ValueOnAToggleShowsTheToggledLookAndColoursTheFrameForGood) {
    dsButton& b = button(true);
    move(b);
    // The toggled colour has not been set yet; it comes with the first Value of true.
    EXPECT_EQ(b.Shape1->borderColor(), controls::kFrameColor);
    b.letValue(true);
    EXPECT_EQ(lookOf(b), kHighlightLook);
    EXPECT_EQ(b.Shape1->borderColor(), controls::kToggledFrameColor);
    EXPECT_EQ(iconOf(b), Icon::Pressed);
    // The setter changes the image but not its place, so the icon keeps the -1 of the move, where
    // a click would put it at 1.
    EXPECT_EQ(iconOffset(b).x, -1) << "the icon does not move";
    b.letValue(false);
    EXPECT_EQ(lookOf(b), kNormalLook);
    EXPECT_EQ(iconOf(b), Icon::Assigned);
    move(b);
    EXPECT_EQ(lookOf(b), kHighlightLook);
    EXPECT_EQ(b.Shape1->borderColor(), controls::kToggledFrameColor) << "later highlights keep the new colour";
}

TEST_F(States, ToggleOffResetsAToggleThatIsOnWithoutAValueNotification) {
    dsButton& b = button(true);
    move(b);
    // Calls the click handler directly; it turns the toggle on and puts the icon at 1.
    b.Label2_Click();
    ASSERT_TRUE(b.Value());
    // Drops what the click notified, so that the list shows whether the reset sends a Value of its
    // own.
    notifications.clear();
    b.letToggle(false);
    EXPECT_FALSE(b.Value());
    EXPECT_EQ(lookOf(b), kNormalLook);
    EXPECT_EQ(iconOf(b), Icon::Assigned);
    EXPECT_EQ(iconOffset(b).x, 1) << "the icon stays where the click put it";
    EXPECT_EQ(notifications, (std::vector<std::wstring>{L"Toggle"}));
}

TEST_F(States, KeyEventsComeFromTheSurface) {
    dsButton& b = button();
    SendMessageW(b.Picture1->hwnd(), WM_KEYDOWN, 'A', 0);
    // Sent by hand, because a sent WM_KEYDOWN does not pass through the message loop that would
    // make the character from it. 'A' is key code 65, and the character 'a' is 97.
    SendMessageW(b.Picture1->hwnd(), WM_CHAR, 'a', 0);
    SendMessageW(b.Picture1->hwnd(), WM_KEYUP, 'A', 0);
    EXPECT_EQ(events, (std::vector<std::string>{"KeyDown 65 0", "KeyPress 97", "KeyUp 65 0"}));
    EXPECT_EQ(lookOf(b), kNormalLook) << "nothing else is done";
}

}  // namespace
