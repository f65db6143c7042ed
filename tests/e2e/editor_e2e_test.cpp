// The road by which a user changes the look, on the real program: right click, Options, edits
// seen in the preview, then OK, Apply, Cancel, the close button, a picture, and what cannot be
// done: a Data.dat that cannot be written, a picture shown that is not there, a Pic.vmp held
// by another program, a picture too large to be read back; and OK after a filling that could
// not show every stored value.
#include "e2e/driving.h"
#include "e2e/editor_road.h"
#include "e2e/program.h"
#include "platform/drawing/picture.h"
#include "support/input.h"
#include "support/looks.h"
#include "support/system_dialogs.h"
#include "support/windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace testing_support;

// COLORREF keeps red in the low byte, so look()'s text colour 0x0000FFFF is this yellow and its
// 0x00800000 is kDarkBlue. The pixel counts match exact colours, so these constants and look()
// must change together.
constexpr COLORREF kYellow = RGB(0xFF, 0xFF, 0);
constexpr COLORREF kRed = RGB(0xFF, 0, 0);
constexpr COLORREF kDarkBlue = RGB(0, 0, 0x80);
// Bytes put after the encoded record in Data.dat. The tests that save compare the whole file, so a
// save that cuts the file at the end of the record fails.
const std::vector<uint8_t> kTail{9, 8, 7, 6, 5, 4, 3, 2};

skin::SkinRecord look() {
    // Yellow text on dark blue, low enough on the screen for the menu, which opens above the pointer.
    skin::SkinRecord r = testing_support::lookOf(L"Arial", 14, 0x0000FFFF, 0x00800000, {7500, 7500, 1800, 600});
    // No control in these tests edits Interval, so a whole-file comparison after OK shows whether
    // saving carries over a field that was not edited.
    r.Interval = 1000;
    return r;
}

// The bounding box of a colour's pixels in a window's client area on the screen.
RECT extentOf(HWND w, COLORREF colour) {
    // GetClientRect counts from the window's own corner. Both corners are mapped to the screen,
    // because screenPixels reads the screen there and the box is returned in screen coordinates.
    RECT client{};
    GetClientRect(w, &client);
    MapWindowPoints(w, HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
    const std::vector<COLORREF> shown = screenPixels(client);
    const LONG width = client.right - client.left;
    // Starts inside out, so the first matching pixel sets all four sides. If left is still
    // LONG_MAX at the end, no pixel matched.
    RECT box{LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN};
    for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i] == colour) {
            // The pixels come row by row: in an area 100 wide, index 250 is column 50 of row 2.
            const LONG x = client.left + static_cast<LONG>(i) % width, y = client.top + static_cast<LONG>(i) / width;
            box.left = std::min<LONG>(box.left, x);
            box.top = std::min<LONG>(box.top, y);
            // Right and bottom lie one past the last pixel, as in other RECTs, so right minus left
            // is the width: a single pixel at x 40 gives 40 and 41.
            box.right = std::max<LONG>(box.right, x + 1);
            box.bottom = std::max<LONG>(box.bottom, y + 1);
        }
    // With no pixel of the colour the result is all zeros, which is why a caller can ask for right
    // > 0 to learn whether anything was found.
    return box.left == LONG_MAX ? RECT{} : box;
}

// Starts the real program on known files and drives it from outside. The constructors lay out the
// folder, SetUp then starts the program, and openEditor must run before any helper that looks for
// a control, since they search inside `editor`.
class EditorRoad : public testing::Test {
protected:
    // Writes both files while the program is not yet running. A derived fixture's constructor runs
    // after this one and still before SetUp, so it can replace or delete a file and the program
    // will start on the result.
    explicit EditorRoad(skin::SkinRecord l = look()) : program(l), stored(l) {
        std::vector<uint8_t> bytes = skin::encodeSkin(l, CP_ACP);
        bytes.insert(bytes.end(), kTail.begin(), kTail.end());
        writeFileBytes(program.dataFile(L"Data.dat"), bytes);
        // solidBmp takes its colour as 0xRRGGBB, the reverse of COLORREF: 0x00FF00 is green either
        // way, but the 0xFF0000 of later pictures is looked for on the screen as kRed.
        writeFileBytes(program.dataFile(L"Pic.vmp"), solidBmp(200, 60, 0x00FF00));
    }
    // The hidden menu of the start-up loads at the pointer, away from the face.
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests can use `face`
        // without checking it.
        ASSERT_TRUE(movePointer({5, 5}));
        program.start();
        face = program.waitForFace(kStartTimeout);
        ASSERT_NE(face, nullptr) << "no clock face";
    }
    std::vector<uint8_t> dataBytes() const { return readFileBytes(program.dataFile(L"Data.dat")); }

    // Right click on the face, then Options on the menu.
    void openEditor() {
        // The member hides the free function of the same name, hence the full name. An ASSERT in a
        // helper such as this one leaves the helper, not the test that called it.
        editor = testing_support::openEditor(program, face);
        ASSERT_NE(editor, nullptr);
    }
    // Reports a missing control with EXPECT because ASSERT cannot be used in a function that
    // returns a value. The caller then goes on with a null handle.
    HWND control(const wchar_t* cls, const std::wstring& caption) const {
        HWND w = descendantWithText(editor, cls, caption);
        EXPECT_NE(w, nullptr) << "no control " << testing::PrintToString(caption);
        return w;
    }
    HWND frame(const std::wstring& caption) const { return control(L"VesmiraFrame", caption); }
    // The preview and the colour box share a class and a frame and are told apart by place. The
    // place must match to the pixel after conversion: at 96 dpi, 15 twips to a pixel, 240 and 3240
    // become 16 and 216. A box that has moved gives null, with no failure reported here.
    HWND preview() const { return descendantAt(editor, frame(L"Цвет и фон"), L"VesmiraPictureBox", {240, 3240, 2295, 1695}); }
    HWND colourBox() const { return descendantAt(editor, frame(L"Цвет и фон"), L"VesmiraPictureBox", {240, 720, 2295, 735}); }
    HWND pictureBox() const {
        return descendantAt(editor, frame(L"Картинка, положение и размер"), L"VesmiraPictureBox", {120, 480, 4935, 2895});
    }
    // Posted, as a click's own messages are: the program may open a modal window in answer.
    // What it does shows later: the test waits for it.
    void press(HWND button) { PostMessageW(button, BM_CLICK, 0, 0); }
    // Returns whether the state came within the bound. Some callers drop the result and check each
    // part afterwards, so that the failure names the part that is wrong.
    bool becomes(const std::function<bool()>& shown) const { return pumpUntil(shown, kWaitBoundMs); }
    // The question is sent while press posts its click, and a sent message can overtake a posted
    // one. After a press, wrap this in becomes, or the answer may be the state before the click.
    bool checked(const wchar_t* caption) const {
        return SendMessageW(control(L"Button", caption), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
    // Clicks an entry of the font list with the pointer.
    void chooseFont(const std::wstring& name) {
        HWND list = FindWindowExW(frame(L"Шрифт"), nullptr, L"ListBox", nullptr);
        ASSERT_NE(list, nullptr);
        // Starting at -1 searches the whole list for the full name. Windows carries the string,
        // and the rectangle asked for below, across to the other process, as these are system
        // messages below WM_USER.
        const LRESULT index = SendMessageW(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name.c_str()));
        ASSERT_NE(index, LB_ERR) << "the list offers " << testing::PrintToString(name);
        // Scrolls the entry to where it can be seen: an entry out of view has a rectangle outside
        // the list, and the pointer would click something else.
        SendMessageW(list, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
        RECT item{};
        SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
        MapWindowPoints(list, HWND_DESKTOP, reinterpret_cast<POINT*>(&item), 2);
        ASSERT_TRUE(clickAt(POINT{item.left + 10, (item.top + item.bottom) / 2}, list));
        // The click is handled in the other process, so the selection is awaited before the caller
        // measures what the font changed.
        ASSERT_TRUE(becomes([&] { return SendMessageW(list, LB_GETCURSEL, 0, 0) == index; }));
    }
    // The file named in an open dialog. A dialog still being made may not take the name yet: it is
    // named again, a second after the last time, until it goes.
    static bool nameInDialog(HWND dialog, const std::wstring& file) {
        // Each outer round names the file, then gives the dialog up to a second to go before the
        // next try. A dialog that is hidden counts as gone, the same as one destroyed.
        return pumpUntil([&] {
            if (IsWindow(dialog) && IsWindowVisible(dialog)) openFile(dialog, file);
            return pumpUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 1000);
        }, kWaitBoundMs);
    }
    // A click on the picture box, then the file named in the open dialog that comes.
    void choosePicture(const std::wstring& file) {
        // Returns once the dialog is gone, which may be before the program has dealt with the
        // file. Callers wait for the message box, the file or the screen after it.
        ASSERT_TRUE(clickWindow(pictureBox()));
        HWND dialog = nullptr;
        ASSERT_TRUE(pumpUntil([&] { return (dialog = findSystemDialog(program.pid())) != nullptr; }, kWaitBoundMs))
            << "no open dialog";
        ASSERT_TRUE(nameInDialog(dialog, file)) << "the open dialog stays";
    }
    // Exit from the menu, then a start afresh in the same folder: the face shows, and no failure.
    void exitAndStartAgain() {
        // Uses the face found in SetUp, so this helper suits only tests in which the face has not
        // been rebuilt.
        ASSERT_TRUE(clickWindow(face, true));
        const HWND menu = program.waitForWindow([](HWND w) { return isMenu(w) && IsWindowVisible(w); }, kWaitBoundMs);
        ASSERT_NE(menu, nullptr);
        // The menu is both the root of the search and the origin of the place: the entry is
        // recognised by its position in the menu, not by its text.
        ASSERT_TRUE(clickWindow(descendantAt(menu, menu, L"VesmiraUserControl", {720, 3000, 1575, 255})));
        ASSERT_TRUE(program.waitForExit(kWaitBoundMs).has_value()) << "Exit ends the program";
        // Takes the same folder without laying it out anew in this fixture, so the second start
        // reads Data.dat and Pic.vmp as the test left them.
        Program again(program.folder());
        again.start();
        EXPECT_NE(again.waitForFace(kStartTimeout), nullptr) << "the next start shows the face";
        // A failure of the start-up would show before its last step, the loading of the editor, hidden.
        EXPECT_NE(again.waitForWindow([](HWND w) { return windowText(w) == L"SkinEdit"; }, kWaitBoundMs), nullptr)
            << "the start-up ran to its end";
        EXPECT_TRUE(again.settled(kWaitBoundMs));
        // A bound of 0 looks once without waiting. That is enough here because the editor's window
        // has come and the program has settled by now.
        EXPECT_EQ(again.waitForMessageBox(0), nullptr) << "and no failure";
        EXPECT_TRUE(again.running());
    }
    // Waits for the dialog both to come and to go, so the next click does not land while the modal
    // dialog still holds the program's windows.
    void chooseColour(HWND box, COLORREF colour) {
        ASSERT_TRUE(clickWindow(box));
        HWND dialog = nullptr;
        ASSERT_TRUE(pumpUntil([&] { return (dialog = findSystemDialog(program.pid())) != nullptr; }, kWaitBoundMs))
            << "no colour dialog";
        testing_support::chooseColour(dialog, colour);
        ASSERT_TRUE(pumpUntil([&] { return findSystemDialog(program.pid()) == nullptr; }, kWaitBoundMs))
            << "the colour dialog stays";
    }

    Program program;
    // The record the constructor wrote to Data.dat. Tests copy it and change the fields they
    // edited to get the file they expect.
    skin::SkinRecord stored;
    // The face of the start-up. A rebuild destroys it and makes another window, so IsWindow(face)
    // tells whether the face was rebuilt.
    HWND face = nullptr;
    // Set by openEditor. OK and Cancel hide this window and it can be shown again; the close
    // button destroys it, and the handle is then dead until openEditor runs again.
    HWND editor = nullptr;
};

// Each edit is awaited in the preview before the next is made, because each measurement is the
// base that the following one is compared with.
TEST_F(EditorRoad, EditsShowInThePreviewAndOkSavesExactlyThemAndRebuildsTheFace) {
    openEditor();
    ASSERT_FALSE(checked(L"Жирный"));
    HWND pcex = preview();
    ASSERT_NE(pcex, nullptr);
    ASSERT_TRUE(becomes([&] { return extentOf(pcex, kYellow).right > 0; }))
        << "the preview shows the time in the text colour";
    const RECT plain = extentOf(pcex, kYellow);
    const int plainPixels = screenPixelsOf(pcex, kYellow);

    press(control(L"Button", L"Жирный"));
    // Asks for more than a tenth above the plain count, so 200 pixels must become at least 221 and
    // a slight difference does not pass for bold.
    EXPECT_TRUE(becomes([&] { return screenPixelsOf(pcex, kYellow) > plainPixels * 11 / 10; })) << "bold shows";

    chooseFont(L"Courier New");
    EXPECT_TRUE(becomes([&] { return extentOf(pcex, kYellow).right - extentOf(pcex, kYellow).left > plain.right - plain.left; }))
        << "the wider face shows";
    const RECT courier = extentOf(pcex, kYellow);

    press(control(L"Button", L"+"));
    press(control(L"Button", L"+"));
    // Two presses take the stored size of 14 to 16, read from the label between the buttons'
    // effects and the drawing, which is checked next.
    EXPECT_TRUE(becomes([&] { return descendantWithText(editor, L"Static", L"16") != nullptr; })) << "the size reads 16";
    EXPECT_TRUE(becomes([&] {
        const RECT larger = extentOf(pcex, kYellow);
        return larger.bottom - larger.top > courier.bottom - courier.top;
    })) << "the larger size shows";

    chooseColour(colourBox(), kRed);
    // Both counts are asked of the same moment: the old colour gone and the new one there. An
    // emptied preview would meet the first half alone.
    EXPECT_TRUE(becomes([&] { return screenPixelsOf(pcex, kYellow) == 0 && screenPixelsOf(pcex, kRed) > 20; }))
        << "the new text colour shows, and only it";

    // Taken before the press, as the size to which the narrowed client area is compared.
    RECT flat{};
    GetClientRect(pcex, &flat);
    press(control(L"Button", L"Врезной"));
    RECT sunken{};
    // The style first, then the frame it draws, which narrows the client area.
    becomes([&] {
        GetClientRect(pcex, &sunken);
        return (GetWindowLongW(pcex, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) && sunken.right < flat.right;
    });
    EXPECT_TRUE(GetWindowLongW(pcex, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) << "the sunken frame shows";
    EXPECT_LT(sunken.right, flat.right);
    EXPECT_TRUE(becomes([&] { return screenPixelsOf(pcex, kRed) > 20; })) << "and the time is drawn inside it";

    press(control(L"Button", L"ОК"));
    ASSERT_TRUE(pumpUntil([&] { return !IsWindowVisible(editor); }, kWaitBoundMs)) << "OK hides the editor";
    // Starts from the stored record and changes just the five edited fields, so any other field
    // the program alters makes the bytes differ. Flags that are on are stored as -1, and
    // 0x000000FF is red in COLORREF order.
    skin::SkinRecord expected = stored;
    expected.Bold = -1;
    expected.FontName = skin::fitFontName(L"Courier New");
    expected.FontSize = 16;
    expected.ForeColor = 0x000000FF;
    expected.Inset = -1;
    std::vector<uint8_t> bytes = skin::encodeSkin(expected, CP_ACP);
    bytes.insert(bytes.end(), kTail.begin(), kTail.end());
    EXPECT_EQ(dataBytes(), bytes) << "exactly the edited fields; Interval and the bytes beyond 52 kept";

    HWND rebuilt = program.waitForFace(kWaitBoundMs);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_FALSE(IsWindow(face)) << "the old face is gone";
    HWND picture1 = FindWindowExW(rebuilt, nullptr, L"VesmiraPictureBox", nullptr);
    ASSERT_NE(picture1, nullptr);
    // Waits for the whole look at once and drops the result. The checks after it repeat the parts
    // one by one, so a failure tells which of frame, text or background is wrong.
    becomes([&] {
        return (GetWindowLongW(picture1, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) && screenPixelsOf(picture1, kRed) > 20 &&
               screenPixelsOf(picture1, kYellow) == 0 && screenPixelsOf(picture1, kDarkBlue) > 100;
    });
    EXPECT_TRUE(GetWindowLongW(picture1, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) << "the face is sunken now";
    EXPECT_GT(screenPixelsOf(picture1, kRed), 20) << "the face draws the time in the new colour";
    EXPECT_EQ(screenPixelsOf(picture1, kYellow), 0);
    EXPECT_GT(screenPixelsOf(picture1, kDarkBlue), 100);
    EXPECT_TRUE(program.running());
}

// Apply saves and rebuilds like OK but leaves the editor open, so it can be pressed again with
// nothing edited in between and must give the same bytes.
TEST_F(EditorRoad, ApplyTwiceWritesTheSameRecordTwice) {
    openEditor();
    press(control(L"Button", L"-"));
    press(control(L"Button", L"Применить"));
    // Waiting for a face alone would be met by the old one, so the handle must also differ from
    // it.
    ASSERT_TRUE(pumpUntil([&] { const HWND f = program.waitForFace(0); return f && f != face; }, kWaitBoundMs));
    const std::vector<uint8_t> first = dataBytes();
    // One press of minus from the stored 14.
    EXPECT_EQ(skin::decodeSkin(first, CP_ACP).FontSize, 13);
    EXPECT_TRUE(IsWindowVisible(editor)) << "Apply leaves the editor open";
    const HWND firstFace = program.waitForFace(0);
    press(control(L"Button", L"Применить"));
    ASSERT_TRUE(pumpUntil([&] { return !IsWindow(firstFace); }, kWaitBoundMs)) << "rebuilt again";
    EXPECT_EQ(dataBytes(), first);
    EXPECT_TRUE(program.running());
}

// Cancel hides the editor without unloading it. The second openEditor therefore shows the same
// controls with the edits in them, size 14 + 1 = 15, while the file still holds 14.
TEST_F(EditorRoad, CancelLeavesDataDatAsItWasAndTheNextShowingShowsTheEdits) {
    const std::vector<uint8_t> before = dataBytes();
    openEditor();
    press(control(L"Button", L"Подчеркнутый"));
    press(control(L"Button", L"+"));
    press(control(L"Button", L"Отмена"));
    ASSERT_TRUE(pumpUntil([&] { return !IsWindowVisible(editor); }, kWaitBoundMs));
    EXPECT_EQ(dataBytes(), before) << "byte for byte";
    EXPECT_TRUE(IsWindow(face)) << "the face is not rebuilt";
    openEditor();
    EXPECT_TRUE(checked(L"Подчеркнутый")) << "the edits are still there";
    EXPECT_NE(descendantWithText(editor, L"Static", L"15"), nullptr);
}

TEST_F(EditorRoad, TheCloseButtonUnloadsTheEditorAndTheNextOptionsFillsItAfresh) {
    openEditor();
    press(control(L"Button", L"Курсив"));
    ASSERT_TRUE(becomes([&] { return checked(L"Курсив"); }));
    // Kept aside because the next openEditor overwrites `editor`, and the wait must be on the old
    // window.
    const HWND first = editor;
    // Posts the system command that the title bar's close button gives, which takes a different
    // road from the Cancel button.
    PostMessageW(editor, WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_TRUE(pumpUntil([&] { return !IsWindow(first); }, kWaitBoundMs)) << "the editor is unloaded";
    openEditor();
    EXPECT_FALSE(checked(L"Курсив")) << "filled again from Data.dat";
    EXPECT_NE(descendantWithText(editor, L"Static", L"14"), nullptr);
}

// The face's yellow pixels and its name, the minute they show.
struct FaceLook {
    std::wstring name;
    int yellow = 0;
};

// Compares the face before and after a refused save by counting its text pixels, so the test must
// have the face in view and know which minute it shows.
TEST_F(EditorRoad, ADataDatThatCannotBeWrittenChangesNothingAndSaysWhy) {
    const std::vector<uint8_t> before = dataBytes();
    const HWND picture1 = FindWindowExW(face, nullptr, L"VesmiraPictureBox", nullptr);
    // The face as it paints itself once uncovered, nothing over it.
    const auto uncovered = [&] {
        // The name is read before the pixels. If the minute turns between the two, the stored name
        // is already old and looksAsShown takes the look again.
        FaceLook l{windowText(face)};
        {
            // The yellow must first be seen to vanish. Otherwise the wait below could be met by
            // pixels from before the cover, and would not prove that the face painted itself
            // again.
            const Cover over(screenRect(picture1));
            EXPECT_TRUE(becomes([&] { return screenPixelsOf(picture1, kYellow) == 0; })) << "the cover shows";
        }
        // Stores the count inside the condition, so the number kept is the very one that passed.
        EXPECT_TRUE(becomes([&] { return (l.yellow = screenPixelsOf(picture1, kYellow)) > 20; }))
            << "the face shows its time";
        return l;
    };
    // The face's pixels are compared across the refusal: a new minute between changes them, and
    // the face's look at the new minute is taken again.
    FaceLook shown = uncovered();
    // A condition with a side effect: when the face's name has changed it covers and uncovers the
    // face to take a new `shown`, then compares with that.
    const auto looksAsShown = [&] {
        if (windowText(face) != shown.name) shown = uncovered();
        return screenPixelsOf(picture1, kYellow) == shown.yellow;
    };
    openEditor();
    // Moved off the face, as a hand drags it, so that the face shows.
    RECT editorRect{}, faceRect{};
    GetWindowRect(editor, &editorRect);
    GetWindowRect(face, &faceRect);
    // Puts the editor's right edge 10 pixels left of the face: with the face at 500 and an editor
    // 400 wide, it goes to 90 and ends at 490.
    SetWindowPos(editor, nullptr, faceRect.left - (editorRect.right - editorRect.left) - 10, editorRect.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_TRUE(becomes(looksAsShown)) << "the face shows again: " << screenPixelsOf(picture1, kYellow)
                                       << " yellow pixels against " << shown.yellow;
    press(control(L"Button", L"Жирный"));
    ASSERT_TRUE(becomes([&] { return checked(L"Жирный"); }));
    {
        // Held open without sharing by another program (as root, Wine ignores the read-only bit).
        HANDLE held = CreateFileW(program.dataFile(L"Data.dat").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        press(control(L"Button", L"ОК"));
        HWND box = program.waitForMessageBox(kWaitBoundMs);
        ASSERT_NE(box, nullptr) << "the user is told";
        EXPECT_NE(messageBoxText(box).find(L"Data.dat"), std::wstring::npos) << "naming the file";
        pressOk(box);
        EXPECT_TRUE(pumpUntil([&] { return !IsWindow(box); }, kWaitBoundMs));
        // Must come before dataBytes below, since the handle shares nothing and the test's own
        // reading would be refused too.
        CloseHandle(held);
    }
    // Checks that nothing happened mean little while the handler may still be running, so its end
    // is awaited before them.
    ASSERT_TRUE(program.settled(kWaitBoundMs)) << "the program's handler of OK has ended";
    EXPECT_TRUE(program.running()) << "the program goes on";
    EXPECT_TRUE(IsWindowVisible(editor)) << "the editor stays open";
    EXPECT_TRUE(checked(L"Жирный")) << "with the user's edits";
    EXPECT_EQ(dataBytes(), before);
    EXPECT_TRUE(IsWindow(face)) << "the clock face is not rebuilt";
    // Uncovered by the message box, it paints itself again.
    EXPECT_TRUE(becomes(looksAsShown)) << "and keeps its look";

    // The same edit, with the file free again: shows that the refusal left the editor able to
    // save.
    press(control(L"Button", L"Применить"));
    ASSERT_TRUE(pumpUntil([&] { return !IsWindow(face); }, kWaitBoundMs)) << "once it can be written, it is";
    EXPECT_EQ(skin::decodeSkin(dataBytes(), CP_ACP).Bold, -1);
}

class NoPictureRoad : public EditorRoad {
protected:
    // The base constructor has already written the green picture, and the program starts later in
    // SetUp, so it finds no picture from the first.
    NoPictureRoad() { DeleteFileW(program.dataFile(L"Pic.vmp").c_str()); }
};

TEST_F(NoPictureRoad, ShowingAPictureThatIsNotThereSavesNothingSaysWhyAndTheProgramStartsAgain) {
    const std::vector<uint8_t> before = dataBytes();
    openEditor();
    ASSERT_TRUE(clickWindow(control(L"Button", L"Показывать рисунок")));
    ASSERT_TRUE(becomes([&] { return checked(L"Показывать рисунок"); }));
    ASSERT_TRUE(clickWindow(control(L"Button", L"ОК")));
    HWND box = program.waitForMessageBox(kWaitBoundMs);
    ASSERT_NE(box, nullptr) << "the user is told";
    EXPECT_NE(messageBoxText(box).find(program.dataFile(L"Pic.vmp")), std::wstring::npos) << "naming the file";
    pressOk(box);
    ASSERT_TRUE(pumpUntil([&] { return !IsWindow(box); }, kWaitBoundMs));
    ASSERT_TRUE(program.settled(kWaitBoundMs)) << "the program's handler of OK has ended";
    EXPECT_TRUE(program.running()) << "the program goes on";
    EXPECT_EQ(dataBytes(), before) << "nothing is saved";
    EXPECT_TRUE(IsWindowVisible(editor)) << "the editor stays open";
    EXPECT_TRUE(checked(L"Показывать рисунок")) << "with the user's edits";
    EXPECT_TRUE(IsWindow(face)) << "the clock face is not rebuilt";
    // Starts again on what the refused save left behind, so a half-made change to the folder that
    // stops a start would show here.
    exitAndStartAgain();
}

// With Border on, a face placed by hand far from the taskbar and no picture the editor can show:
// the filling cannot show everything, and OK must not lose what it could not show.
struct UnshownCase {
    // Becomes the end of the test's name, so it must be unique among the cases and hold only
    // letters, digits and underscores.
    const char* name;
    std::optional<std::vector<uint8_t>> picture;  // Pic.vmp, or none
    // In twips: at 96 dpi 7500 is pixel 500 and 9000 is pixel 600.
    int16_t left, top;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// UnshownCase. Without it a failure would print the case as raw bytes.
void PrintTo(const UnshownCase& c, std::ostream* os) { *os << c.name; }

class UnshownRoad : public EditorRoad, public testing::WithParamInterface<UnshownCase> {
protected:
    // Static because its result is an argument to the base constructor, when there is no object
    // yet to call a member on. GetParam can be used there for the same reason.
    static skin::SkinRecord placed(const UnshownCase& c) {
        skin::SkinRecord l = look();
        l.Border = -1;
        l.Left = c.left;
        l.Top = c.top;
        return l;
    }
    UnshownRoad() : EditorRoad(placed(GetParam())) {
        // Replaces or removes the green picture that the base constructor has just written.
        if (GetParam().picture) writeFileBytes(program.dataFile(L"Pic.vmp"), *GetParam().picture);
        else DeleteFileW(program.dataFile(L"Pic.vmp").c_str());
    }
};

// OK is pressed with nothing edited, so the file must come back the same. The fields are compared
// one by one before the bytes so that a failure names the lost field.
TEST_P(UnshownRoad, OkLeavesThePositionSizeAndBorderAsTheyWere) {
    const std::vector<uint8_t> before = dataBytes();
    openEditor();
    ASSERT_TRUE(clickWindow(control(L"Button", L"ОК")));
    ASSERT_TRUE(pumpUntil([&] { return !IsWindowVisible(editor); }, kWaitBoundMs)) << "OK hides the editor";
    ASSERT_TRUE(pumpUntil([&] { return !IsWindow(face); }, kWaitBoundMs)) << "and the face is rebuilt";
    const skin::SkinRecord saved = skin::decodeSkin(dataBytes(), CP_ACP);
    EXPECT_EQ(saved.Left, stored.Left);
    EXPECT_EQ(saved.Top, stored.Top);
    EXPECT_EQ(saved.Width, stored.Width);
    EXPECT_EQ(saved.Height, stored.Height);
    EXPECT_EQ(saved.Border, stored.Border);
    EXPECT_EQ(dataBytes(), before) << "nothing else changed either: the user changed nothing";
    EXPECT_TRUE(program.running());
}

// Three starting states: no file, a file whose four letters are no picture, and a readable picture
// with the face at another place.
INSTANTIATE_TEST_SUITE_P(Filling, UnshownRoad,
                         testing::Values(UnshownCase{"NoPicVmp", std::nullopt, 7500, 7500},
                                         UnshownCase{"PicVmpNoPicture", std::vector<uint8_t>{'n', 'o', 'n', 'e'}, 7500, 7500},
                                         UnshownCase{"LeftTop9000", solidBmp(200, 60, 0x00FF00), 9000, 9000}),
                         [](const testing::TestParamInfo<UnshownCase>& i) { return std::string(i.param.name); });

class PictureRoad : public EditorRoad {
protected:
    // Static for the base constructor's sake. ShowPicture is turned on in the stored record, so
    // the face draws Pic.vmp from its start.
    static skin::SkinRecord withPicture() {
        skin::SkinRecord l = look();
        l.ShowPicture = -1;
        return l;
    }
    PictureRoad() : EditorRoad(withPicture()) {}
};

TEST_F(PictureRoad, AChosenPictureIsWrittenAtOnceAndTheClockShowsItAtTheNextTick) {
    HWND picture1 = FindWindowExW(face, nullptr, L"VesmiraPictureBox", nullptr);
    ASSERT_TRUE(becomes([&] { return screenPixelsOf(picture1, RGB(0, 0xFF, 0)) > 100; }))
        << "the face shows the green picture";
    openEditor();
    // A library known to be loaded comes first: it shows that hasLoaded can find one, so the two
    // answers of false after it carry weight.
    EXPECT_TRUE(program.hasLoaded(L"user32.dll"));
    EXPECT_FALSE(program.hasLoaded(L"comdlg32.dll")) << "the dialogs' library waits for the first dialog";
    EXPECT_FALSE(program.hasLoaded(L"shell32.dll")) << "and so does the shell";
    TempFolder folder;
    const std::wstring red = folder.path() + L"\\red.bmp";
    writeFileBytes(red, solidBmp(200, 60, 0xFF0000));
    // Does the steps of choosePicture one by one, because the loaded libraries have to be looked
    // at while the dialog is open.
    ASSERT_TRUE(clickWindow(pictureBox()));
    HWND dialog = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return (dialog = findSystemDialog(program.pid())) != nullptr; }, kWaitBoundMs))
        << "no open dialog";
    EXPECT_TRUE(program.hasLoaded(L"comdlg32.dll"));
    ASSERT_TRUE(nameInDialog(dialog, red)) << "the open dialog stays";
    ASSERT_TRUE(pumpUntil([&] { return findSystemDialog(program.pid()) == nullptr; }, kWaitBoundMs));
    ASSERT_TRUE(program.settled(kWaitBoundMs)) << "the program's handler of the choice has ended";
    const platform::PicturePtr written = platform::loadPicture(program.dataFile(L"Pic.vmp"));
    EXPECT_EQ(written->sizePixels().cx, 200) << "Pic.vmp is written at once";
    EXPECT_TRUE(becomes([&] { return screenPixelsOf(pictureBox(), kRed) > 1000; })) << "the editor shows the chosen picture";

    // Cancel does not take the picture back: Pic.vmp was written when the file was chosen, and the
    // existing face picks it up without being rebuilt.
    press(control(L"Button", L"Отмена"));
    ASSERT_TRUE(pumpUntil([&] { return screenPixelsOf(picture1, kRed) > 100; }, kWaitBoundMs))
        << "the clock shows the new picture once it ticks";
    EXPECT_EQ(screenPixelsOf(picture1, RGB(0, 0xFF, 0)), 0);
}

TEST_F(PictureRoad, APictureThatCannotBeWrittenIsNotShownAndPicVmpStaysAsItWas) {
    const std::vector<uint8_t> before = readFileBytes(program.dataFile(L"Pic.vmp"));
    openEditor();
    // The green picture must be seen before the attempt, or finding it afterwards would not show
    // that it was kept.
    ASSERT_TRUE(becomes([&] { return screenPixelsOf(pictureBox(), RGB(0, 0xFF, 0)) > 1000; })) << "the editor shows Pic.vmp";
    TempFolder folder;
    const std::wstring red = folder.path() + L"\\red.bmp";
    writeFileBytes(red, solidBmp(200, 60, 0xFF0000));
    {
        // Held for this block alone. Its end frees the file before the test reads Pic.vmp back for
        // the comparison.
        HeldFile held(program.dataFile(L"Pic.vmp"));
        choosePicture(red);
        HWND box = program.waitForMessageBox(kWaitBoundMs);
        ASSERT_NE(box, nullptr) << "the user is told";
        EXPECT_NE(messageBoxText(box).find(program.dataFile(L"Pic.vmp")), std::wstring::npos) << "naming the file";
        pressOk(box);
        ASSERT_TRUE(pumpUntil([&] { return !IsWindow(box); }, kWaitBoundMs));
    }
    ASSERT_TRUE(program.settled(kWaitBoundMs)) << "the program's handler of the choice has ended";
    EXPECT_EQ(readFileBytes(program.dataFile(L"Pic.vmp")), before) << "byte for byte";
    EXPECT_TRUE(becomes([&] { return screenPixelsOf(pictureBox(), RGB(0, 0xFF, 0)) > 1000; })) << "it keeps the old one";
    EXPECT_EQ(screenPixelsOf(pictureBox(), kRed), 0) << "the editor does not show a picture it could not save";
    EXPECT_TRUE(program.running());
}

// A photo stored as a bitmap takes 3 bytes a pixel, whatever its own file takes: 4096 pixels a row
// are 12288 bytes, and 5461 rows of them, with the headers, just under 64 MiB.
constexpr int kLargeWidth = 4096;
// 12288 bytes a row need no padding, being a multiple of 4. 5461 rows are 67104768 bytes, and 54
// bytes of headers make 67104822, which is 4042 below 67108864.
constexpr int kRowsJustUnder = 5461;  // 67104822 bytes
// One row more adds 12288 bytes and ends 8246 above the limit, so the two constants are the
// nearest row counts on either side of it.
constexpr int kRowsJustOver = 5462;   // 67117110 bytes
constexpr uint64_t kStoredJustUnder = 67104822;
// A picture of 22 million pixels takes seconds under Wine to decode, store and show.
constexpr unsigned kLargePictureBoundMs = 20000;

// Gives 0 when the file cannot be asked about, so a caller polling for a length simply goes on
// waiting. It reads the attributes alone, not the contents, which matters for a file of 64 MiB
// polled while the program writes it.
uint64_t fileLength(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA a{};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &a)) return 0;
    return (uint64_t{a.nFileSizeHigh} << 32) | a.nFileSizeLow;
}

// The limit is on the size the picture would have once stored at 3 bytes a pixel, so the message
// must give that number, 67117110, beside the limit.
TEST_F(PictureRoad, APictureTooLargeToBeReadBackIsRefusedAndNothingIsWritten) {
    const std::vector<uint8_t> pictureBefore = readFileBytes(program.dataFile(L"Pic.vmp"));
    const std::vector<uint8_t> dataBefore = dataBytes();
    openEditor();
    TempFolder folder;
    const std::wstring photo = folder.path() + L"\\photo.bmp";
    writeFileBytes(photo, palettedBmp(kLargeWidth, kRowsJustOver, 0xFF0000));
    choosePicture(photo);
    HWND box = program.waitForMessageBox(kLargePictureBoundMs);
    ASSERT_NE(box, nullptr) << "the user is told";
    const std::wstring text = messageBoxText(box);
    EXPECT_NE(text.find(photo), std::wstring::npos) << "naming the file: " << testing::PrintToString(text);
    EXPECT_NE(text.find(L"67117110"), std::wstring::npos) << "its size as a bitmap";
    EXPECT_NE(text.find(L"67108864"), std::wstring::npos) << "against the largest the program reads";
    pressOk(box);
    ASSERT_TRUE(pumpUntil([&] { return !IsWindow(box); }, kWaitBoundMs));
    EXPECT_EQ(readFileBytes(program.dataFile(L"Pic.vmp")), pictureBefore) << "Pic.vmp byte for byte";
    EXPECT_EQ(dataBytes(), dataBefore) << "Data.dat byte for byte";
    EXPECT_EQ(screenPixelsOf(pictureBox(), kRed), 0) << "the editor does not show the refused picture";
    EXPECT_GT(screenPixelsOf(pictureBox(), RGB(0, 0xFF, 0)), 1000) << "it keeps the old one";
    EXPECT_TRUE(program.running());
    // Hides the editor first, since the exit goes through a right click on the face with the real
    // pointer.
    press(control(L"Button", L"Отмена"));
    exitAndStartAgain();
}

TEST_F(PictureRoad, APictureJustUnderTheLargestIsTakenAndShown) {
    HWND picture1 = FindWindowExW(face, nullptr, L"VesmiraPictureBox", nullptr);
    openEditor();
    TempFolder folder;
    const std::wstring photo = folder.path() + L"\\photo.bmp";
    writeFileBytes(photo, palettedBmp(kLargeWidth, kRowsJustUnder, 0xFF0000));
    choosePicture(photo);
    // Waits for the exact length, so a shorter file, the old picture or one partly written, does
    // not end the wait.
    ASSERT_TRUE(pumpUntil([&] { return fileLength(program.dataFile(L"Pic.vmp")) == kStoredJustUnder; },
                          kLargePictureBoundMs))
        << "Pic.vmp holds it, " << fileLength(program.dataFile(L"Pic.vmp")) << " bytes";
    EXPECT_TRUE(pumpUntil([&] { return screenPixelsOf(pictureBox(), kRed) > 1000; }, kLargePictureBoundMs))
        << "the editor shows it";
    press(control(L"Button", L"Отмена"));
    EXPECT_TRUE(pumpUntil([&] { return screenPixelsOf(picture1, kRed) > 100; }, kLargePictureBoundMs))
        << "the clock shows it once it ticks";
    EXPECT_TRUE(program.running());
}

}  // namespace
