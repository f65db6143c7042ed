// The native controls on a dialog form: values set from code and by the user, the handlers they
// run, and the keyboard as any Windows dialog has it.
#include "platform/native/check_box.h"
#include "platform/native/command_button.h"
#include "platform/native/common_dialog.h"
#include "platform/native/list_box.h"
#include "platform/native/scroll_bar.h"
#include "platform/native/static_label.h"
#include "platform/native/text_box.h"
#include "platform/runtime/form.h"
#include "platform/win32/errors.h"
#include "support/input.h"
#include "support/windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::pumpUntil;

// Exercises native controls on one dialog form, set from code, by messages a user's action would
// send, and by real key presses. The form owns the controls, and their handlers append short texts
// to a shared list of events, which the tests compare with what they expect, order included. A
// fixture fetches the form and fills its list box before a test, then unloads it afterwards, so
// values and events start afresh. Tests that use the keyboard must first show the form and make it
// active. A separate test checks how file dialog filters are converted.
constexpr unsigned kBoundMs = testing_support::kWaitBoundMs;

// Creation order matters here: the keyboard test expects Tab to go from the check box to the list,
// the bar and then the button, just as they are made.
class DialogForm : public platform::Form {
public:
    DialogForm() : Form(design()) {}
    std::unique_ptr<platform::CheckBox> check;
    std::unique_ptr<platform::ListBox> list;
    std::unique_ptr<platform::ScrollBar> bar;
    std::unique_ptr<platform::CommandButton> button;
    std::unique_ptr<platform::TextBox> text;
    std::unique_ptr<platform::StaticLabel> label;
    std::vector<std::string> events;

protected:
    // Static because it runs as an argument to the base constructor, before the form's own members
    // exist.
    static platform::FormDesign design() {
        platform::FormDesign d;
        d.caption = L"Dialog";
        d.border = platform::FormBorder::FixedSingle;
        d.clientWidth = 6000;
        d.clientHeight = 4500;
        d.startUp = platform::StartUpPosition::Manual;
        d.left = 1500;
        d.top = 1500;
        // The keyboard test depends on this setting for Tab and Shift+Tab to move the focus.
        d.dialogKeys = true;
        return d;
    }
    void createControls() override {
        platform::CheckBoxDesign c;
        c.place = {120, 120, 2400, 255};
        c.caption = L"Жирный";
        check = std::make_unique<platform::CheckBox>(hwnd(), c);
        list = std::make_unique<platform::ListBox>(hwnd(), platform::ListBoxDesign{{120, 480, 2400, 1500}});
        platform::ScrollBarDesign b;
        b.place = {120, 2100, 2400, 255};
        // With these three values the range is 0 to 10 (min is left at its default), an arrow step
        // is 1 and a page step is 3, the numbers the bar tests count with.
        b.max = 10;
        b.smallChange = 1;
        b.largeChange = 3;
        bar = std::make_unique<platform::ScrollBar>(hwnd(), b);
        button = std::make_unique<platform::CommandButton>(hwnd(), platform::NativeDesign{{120, 2520, 1200, 375}, L"ОК"});
        platform::TextBoxDesign t;
        t.place = {2700, 120, 3000, 1500};
        t.caption = L"10:00:43";
        t.multiLine = true;
        text = std::make_unique<platform::TextBox>(hwnd(), t);
        platform::StaticLabelDesign l;
        l.place = {2700, 1800, 3000, 255};
        l.caption = L"Высота -";
        label = std::make_unique<platform::StaticLabel>(hwnd(), l);
        // The handlers are attached after the controls are built, so nothing done during creation
        // shows up in events. They read the value back from the control, so an entry also proves
        // that the new value was in place when the handler ran.
        check->onClick = [this] { events.push_back("check " + std::to_string(check->value())); };
        list->onClick = [this] { events.push_back("list " + std::to_string(list->listIndex())); };
        bar->onChange = [this] { events.push_back("bar " + std::to_string(bar->value())); };
        button->onClick = [this] { events.push_back("button"); };
    }
};

platform::FormInstance<DialogForm> dialog;

class NativeControls : public testing::Test {
protected:
    // Adds the three names anew for each test. The list test's count of 3 therefore also depends
    // on the previous form having been unloaded with its list.
    void SetUp() override {
        form = &dialog();
        for (const wchar_t* name : {L"Arial", L"Courier New", L"Times New Roman"}) form->list->addItem(name);
    }
    void TearDown() override {
        dialog.unload();
        platform::runIdleWork();
    }
    // Key presses go to the active window's focus, and activation may come only after messages are
    // handled, hence the wait. Tests call SetFocus after this.
    void showActive() {
        form->show();
        SetForegroundWindow(form->hwnd());
        ASSERT_TRUE(pumpUntil([this] { return GetActiveWindow() == form->hwnd(); }, kBoundMs));
    }
    void key(WORD vk, bool shift = false) { EXPECT_TRUE(testing_support::pressKey(form->hwnd(), vk, shift)); }
    DialogForm* form = nullptr;
};

// The cases build on each other: 1 is a change, 1 again is none, then 2 and 0 are changes again.
// The valid values are 0 to 2, and a refused one must leave both the value and the events as they
// were.
TEST_F(NativeControls, CheckBoxSetFromCodeRunsClickInsideTheSetOnlyOnAChange) {
    struct Case { int set; int value; std::vector<std::string> events; };
    const Case cases[] = {
        {1, 1, {"check 1"}},
        {1, 1, {}},
        {2, 2, {"check 2"}},
        {0, 0, {"check 0"}},
    };
    for (const Case& c : cases) {
        form->events.clear();
        form->check->setValue(c.set);
        // No pumping: the handler has already run.
        EXPECT_EQ(form->events, c.events) << "set to " << c.set;
        EXPECT_EQ(form->check->value(), c.value);
    }
    for (int refused : {-1, 3, 255}) {
        form->events.clear();
        EXPECT_THROW(form->check->setValue(refused), platform::Error) << refused;
        EXPECT_EQ(form->check->value(), 0);
        EXPECT_TRUE(form->events.empty());
    }
}

// The handler runs inside setValue, so what it throws comes out of setValue to the caller.
TEST_F(NativeControls, AFailingHandlerOfASetFromCodeFailsThatSet) {
    form->check->onClick = [] { throw platform::Error(L"handler"); };
    EXPECT_THROW(form->check->setValue(1), platform::Error) << "the failure belongs to the setting statement";
    bool ran = false;
    // This set has to fail too, and a set without a change runs no handler. So the first set must
    // have left the box at 1 although its handler threw; otherwise setting 0 would succeed and ran
    // would become true.
    platform::ignoreFailure([&] { form->check->setValue(0); ran = true; });
    EXPECT_FALSE(ran) << "a step that ignores failures is skipped, the program goes on";
}

TEST_F(NativeControls, CheckBoxClickedByTheUserTogglesGreyedBecomesChecked) {
    struct Case { int from; int to; };
    for (const Case c : {Case{0, 1}, Case{1, 0}, Case{2, 1}}) {
        // Setting the start value can itself run the handler, so the events are cleared after it
        // and not before.
        form->check->setValue(c.from);
        form->events.clear();
        SendMessageW(form->check->hwnd(), BM_CLICK, 0, 0);
        EXPECT_EQ(form->check->value(), c.to) << "from " << c.from;
        EXPECT_EQ(form->events, std::vector<std::string>{"check " + std::to_string(c.to)});
    }
}

TEST_F(NativeControls, ListKeepsTheOrderAddedAndSelectsByText) {
    EXPECT_EQ(form->list->listCount(), 3);
    EXPECT_EQ(form->list->list(0), L"Arial");
    EXPECT_EQ(form->list->list(2), L"Times New Roman") << "not sorted";
    EXPECT_EQ(form->list->text(), L"") << "nothing selected";

    struct Case { const wchar_t* set; const wchar_t* text; std::vector<std::string> events; };
    // The cases run in sequence on one list. Choosing the selected name again runs nothing, letter
    // case does not matter, and a name that is not in the list leaves the selection alone without
    // an error.
    const Case cases[] = {
        {L"Courier New", L"Courier New", {"list 1"}},
        {L"Courier New", L"Courier New", {}},
        {L"times new roman", L"Times New Roman", {"list 2"}},
        {L"Wingdings", L"Times New Roman", {}},
        {L"Times", L"Times New Roman", {}},
    };
    for (const Case& c : cases) {
        form->events.clear();
        form->list->setText(c.set);
        EXPECT_EQ(form->list->text(), c.text) << "set to " << testing::PrintToString(std::wstring(c.set));
        EXPECT_EQ(form->events, c.events);
    }
}

TEST_F(NativeControls, ListSelectionByTheUserRunsClick) {
    showActive();
    SetFocus(form->list->hwnd());
    // With nothing selected yet, the first Down picks entry 0; the second moves on to entry 1.
    key(VK_DOWN);
    EXPECT_EQ(form->list->text(), L"Arial");
    key(VK_DOWN);
    EXPECT_EQ(form->list->text(), L"Courier New");
    EXPECT_EQ(form->events, (std::vector<std::string>{"list 0", "list 1"}));
}

// Both ends belong to the range: 0 and 10 are accepted, -1 and 11 refused. The second set to 10
// changes nothing and so adds no event.
TEST_F(NativeControls, BarRefusesValuesOutsideItsRangeAndRunsChangeOnEveryChange) {
    EXPECT_EQ(form->bar->min(), 0);
    EXPECT_EQ(form->bar->max(), 10);
    form->bar->setValue(10);
    form->bar->setValue(10);
    form->bar->setValue(0);
    EXPECT_EQ(form->events, (std::vector<std::string>{"bar 10", "bar 0"}));
    for (int refused : {-1, 11}) EXPECT_THROW(form->bar->setValue(refused), platform::Error) << refused;
    EXPECT_EQ(form->bar->value(), 0);
    // GetScrollInfo needs the structure's size and the mask filled in beforehand; SIF_POS asks for
    // the position alone. Asking Windows shows that the native bar moved and not just the stored
    // value.
    SCROLLINFO info{sizeof(info), SIF_POS};
    form->bar->setValue(7);
    GetScrollInfo(form->bar->hwnd(), SB_CTL, &info);
    EXPECT_EQ(info.nPos, 7) << "the thumb shows the value";
}

TEST_F(NativeControls, BarMovedByTheUserStepsAndStopsAtItsEnds) {
    const HWND parent = form->hwnd();
    const auto scroll = [&](int request) {
        // A scroll bar control tells its parent of a request with WM_HSCROLL, the request in the
        // low word of wParam and the bar's handle in lParam. Sending that message takes the same
        // route as a user's click, through the form to the bar.
        SendMessageW(parent, WM_HSCROLL, MAKEWPARAM(request, 0), reinterpret_cast<LPARAM>(form->bar->hwnd()));
        return form->bar->value();
    };
    struct Case { int request; int value; };
    // From 0 the steps give 0 + 1 = 1, 1 + 3 = 4, 4 - 1 = 3 and 3 - 3 = 0. The next step up stops
    // at 0, and a step down from 10 stays at 10, so eight requests leave six events. The up and
    // down codes equal the left and right ones of a horizontal bar.
    const Case cases[] = {{SB_LINEDOWN, 1}, {SB_PAGEDOWN, 4}, {SB_LINEUP, 3}, {SB_PAGEUP, 0},
                          {SB_LINEUP, 0}, {SB_BOTTOM, 10}, {SB_LINEDOWN, 10}, {SB_TOP, 0}};
    for (const Case& c : cases) EXPECT_EQ(scroll(c.request), c.value) << "request " << c.request;
    EXPECT_EQ(form->events, (std::vector<std::string>{"bar 1", "bar 4", "bar 3", "bar 0", "bar 10", "bar 0"}))
        << "Change only when the value moved";
}

// Follows one path through the form, where each key acts on the control that the previous Tab
// reached. The events at the end show that the Tab presses themselves changed no value.
TEST_F(NativeControls, KeyboardMovesAmongTheControlsAndActsOnThem) {
    showActive();
    SetFocus(form->check->hwnd());
    key(VK_SPACE);
    EXPECT_EQ(form->check->value(), 1) << "Space toggles the check box";
    key(VK_TAB);
    EXPECT_EQ(GetFocus(), form->list->hwnd()) << "Tab goes to the next control";
    key(VK_TAB);
    EXPECT_EQ(GetFocus(), form->bar->hwnd());
    key(VK_RIGHT);
    key(VK_RIGHT);
    EXPECT_EQ(form->bar->value(), 2) << "the arrows move the bar";
    key(VK_TAB);
    EXPECT_EQ(GetFocus(), form->button->hwnd());
    key(VK_SPACE);
    key(VK_TAB, true);
    EXPECT_EQ(GetFocus(), form->bar->hwnd()) << "Shift+Tab goes back";
    EXPECT_EQ(form->events, (std::vector<std::string>{"check 1", "bar 1", "bar 2", "button"}));
}

TEST_F(NativeControls, CaptionsAndFontsReachTheWindows) {
    EXPECT_EQ(form->label->caption(), L"Высота -");
    form->label->setCaption(L"Высота");
    // Reads the text from the window itself, so the new caption must have reached Windows and not
    // only the wrapper.
    EXPECT_EQ(testing_support::windowText(form->label->hwnd()), L"Высота") << "what screen readers read";
    EXPECT_EQ(form->text->text(), L"10:00:43");
    EXPECT_TRUE(GetWindowLongW(form->text->hwnd(), GWL_STYLE) & ES_MULTILINE);

    form->text->setFontName(L"Arial");
    form->text->setFontBold(true);
    form->text->setFontItalic(true);
    form->text->setFontUnderline(true);
    form->text->setFontSize(20);
    LOGFONTW lf{};
    // WM_GETFONT returns the control's own font handle, so the test reads its description and does
    // not delete it.
    auto font = reinterpret_cast<HFONT>(SendMessageW(form->text->hwnd(), WM_GETFONT, 0, 0));
    ASSERT_TRUE(GetObjectW(font, sizeof(lf), &lf));
    EXPECT_STREQ(lf.lfFaceName, L"Arial");
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    EXPECT_TRUE(lf.lfItalic);
    EXPECT_TRUE(lf.lfUnderline);
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // A negative lfHeight gives the height of the characters in pixels, without the space above
    // them. There are 72 points to an inch, so 20 points at 96 dpi are 26.67, rounded to -27.
    EXPECT_EQ(lf.lfHeight, -MulDiv(20, dpi, 72)) << "points at the screen's resolution";
    EXPECT_THROW(form->text->setFontSize(5000), platform::Error);
}

TEST(CommonDialogFilter, PairsBecomeTheSystemsNulSeparatedList) {
    // The length is given because the text holds NULs, and a string built from the pointer alone
    // would end at the first. It counts 7 + 5 + 3 + 3 characters, a NUL after each of the four
    // pieces and one more to end the list: 23.
    EXPECT_EQ(platform::systemFilter(L"Рисунки|*.bmp|Все|*.*"), std::wstring(L"Рисунки\0*.bmp\0Все\0*.*\0\0", 23));
}

}  // namespace
