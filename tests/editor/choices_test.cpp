// The colour and picture choices through the system's own dialogs, answered by their controls.
#include "editor_fixture.h"
#include "platform/drawing/picture.h"
#include "platform/win32/file.h"
#include "support/system_dialogs.h"
#include "support/windows.h"

#include <dlgs.h>

#include <functional>
#include <memory>

namespace {

using testing_support::AnswerDialogs;
using testing_support::EditorTest;
using testing_support::readFileBytes;

// The open dialog fills its list of types after it is shown: it is looked at until it has them,
// or the wait's bound has passed.
constexpr UINT kTypesLookEveryMs = 20;
// The timer callback gets no pointer of the test's own, so the dialog it works on, the tick the
// wait began at and the texts it reads are passed through these namespace variables. They outlast
// a single test.
HWND pending = nullptr;
DWORD pendingSince = 0;
std::vector<std::wstring> filters;

// Runs on the test's thread from its message loop. It repeats until the list has entries or the
// bound has passed, then stops its timer, copies the entries into `filters` in list order and
// cancels the dialog. The id it receives is the one the system made up for a timer without a
// window, the only handle there is for stopping it.
void CALLBACK readTypesThenCancel(HWND, UINT, UINT_PTR id, DWORD) {
    HWND types = GetDlgItem(pending, cmb1);
    const int n = static_cast<int>(SendMessageW(types, CB_GETCOUNT, 0, 0));
    // Zero or less covers an empty list and CB_ERR (-1) alike. Returning here leaves the timer
    // running for another look. The unsigned difference survives the tick count's wrap: from
    // 0xFFFFFFF0 to 0x00000010 is 0x20, or 32 ms.
    if (n <= 0 && GetTickCount() - pendingSince < testing_support::kWaitBoundMs) return;
    // Stopped before the dialog is touched, so no later tick can read or cancel it a second time.
    KillTimer(nullptr, id);
    for (int i = 0; i < n; ++i) {
        // The length leaves out the terminating null that CB_GETLBTEXT writes too, hence one more
        // character. An entry of 7 characters gets a buffer of 8 and is cut back to 7 by the count
        // the second message returns.
        std::wstring text(static_cast<size_t>(SendMessageW(types, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0)) + 1, L'\0');
        text.resize(static_cast<size_t>(
            SendMessageW(types, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()))));
        filters.push_back(text);
    }
    // Reached after a timeout as well: the dialog must close or the click that opened it would not
    // return. The list of types is then empty and the test's comparison fails.
    testing_support::cancelDialog(pending);
}

// Both messages are sent, not posted, so the box's handlers have finished when this returns, with
// any modal dialog they opened. Whatever is to answer that dialog must therefore be in place
// before the call.
void clickOn(platform::PictureBox& box) {
    SendMessageW(box.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    SendMessageW(box.hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
}

TEST_F(EditorTest, AChosenColourFillsTheClickedBoxAndThePreviewACancelChangesNothing) {
    editor::FrmEdit& e = loadEditor();
    e.show();
    {
        AnswerDialogs answer([](HWND d) { testing_support::chooseColour(d, RGB(0x12, 0x34, 0x56)); });
        clickOn(*e.pcClr);
        ASSERT_EQ(answer.answered(), 1) << "the colour dialog opened";
    }
    EXPECT_EQ(e.pcClr->backColor(), RGB(0x12, 0x34, 0x56));
    // Besides the box itself, the preview's text colour must have changed, which shows that the
    // choice went on to a redraw.
    EXPECT_EQ(e.pcex->foreColor(), RGB(0x12, 0x34, 0x56)) << "the preview was redrawn";
    EXPECT_EQ(e.pcBackColor->backColor(), 0x00800000u) << "the other box keeps its colour";
    {
        AnswerDialogs answer([](HWND d) { testing_support::cancelDialog(d); });
        clickOn(*e.pcBackColor);
        ASSERT_EQ(answer.answered(), 1);
    }
    EXPECT_EQ(e.pcBackColor->backColor(), 0x00800000u) << "a cancel leaves the box as it was";
    EXPECT_EQ(e.pcex->backColor(), 0x00800000u);
}

TEST_F(EditorTest, APictureChoiceWritesPicVmpAtOnceOnlyWithAPictureJustLoaded) {
    editor::FrmEdit& e = loadEditor();
    e.show();
    const std::wstring picFile = data.file(L"Pic.vmp");
    // The file as the fixture wrote it, the baseline for each case that must not write.
    const std::vector<uint8_t> original = readFileBytes(picFile);
    const platform::PicturePtr shown = e.Pic->picture();
    testing_support::TempFolder folder;
    const std::wstring notAPicture = folder.path() + L"\\notes.bmp";
    testing_support::writeFileBytes(notAPicture, {'n', 'o', 't', ' ', 'a', ' ', 'b', 'm', 'p'});
    // 30 by 10 pixels against the fixture's 40 by 20, so the size alone tells the chosen picture
    // from the old one.
    const std::wstring red = folder.path() + L"\\red.bmp";
    testing_support::writeFileBytes(red, testing_support::solidBmp(30, 10, 0xFF0000));

    // Left-over entries from an earlier run in the same process would otherwise be counted with
    // this one's.
    filters.clear();
    const auto cancel = [](HWND d) {
        pending = d;
        pendingSince = GetTickCount();
        // The answer only starts the timer and returns, which lets the dialog go on to fill its
        // list. With no window given, the tick comes to the callback through the message loop of
        // this thread.
        SetTimer(nullptr, 0, kTypesLookEveryMs, readTypesThenCancel);
    };
    struct Case {
        const char* what;
        std::function<void(HWND)> answer;
    };
    // Only the cancel case reads the list of types; the second answers with a file that exists but
    // holds plain text.
    const Case untouched[] = {
        {"a cancel", cancel},
        {"a file that is no picture", [&](HWND d) { testing_support::openFile(d, notAPicture); }},
    };
    for (const Case& c : untouched) {
        AnswerDialogs answer(c.answer);
        clickOn(*e.Pic);
        ASSERT_GE(answer.answered(), 1) << c.what;
        EXPECT_EQ(e.Pic->picture(), shown) << c.what << " leaves the box's picture";
        EXPECT_EQ(readFileBytes(picFile), original) << c.what << " leaves Pic.vmp";
    }
    EXPECT_EQ(filters, (std::vector<std::wstring>{
                           L"Точечные рисунки", L"Другие точечные рисунки SkinPic",
                           L"Рисунки в формате DATA (Не все файлы Dat", L"Системные фоны и рисунки (Не все файлы *.sys)",
                           L"Фоны и рисунки Vesmira v2.0", L"Фоны Vesmira v3.0", L"Файлы ресурсов BMP"}))
        << "the seven pairs reach the dialog";

    {
        AnswerDialogs answer([&](HWND d) { testing_support::openFile(d, red); });
        clickOn(*e.Pic);
        ASSERT_GE(answer.answered(), 1);
    }
    ASSERT_NE(e.Pic->picture(), shown);
    EXPECT_EQ(e.Pic->picture()->sizePixels().cx, 30);
    // Read back from the disk through the program's own loader, so the file is shown to be a whole
    // picture and not only the box to have changed.
    const platform::PicturePtr written = platform::loadPicture(picFile);
    EXPECT_EQ(written->sizePixels().cx, 30) << "Pic.vmp holds the chosen picture at once";
    EXPECT_EQ(written->sizePixels().cy, 10);
}

TEST_F(EditorTest, APictureThatCannotBeSavedIsNotShownPicVmpStaysWholeAndTheUserIsTold) {
    editor::FrmEdit& e = loadEditor();
    e.show();
    const std::wstring picFile = data.file(L"Pic.vmp");
    const std::vector<uint8_t> original = readFileBytes(picFile);
    const platform::PicturePtr shown = e.Pic->picture();
    testing_support::TempFolder folder;
    const std::wstring red = folder.path() + L"\\red.bmp";
    testing_support::writeFileBytes(red, testing_support::solidBmp(30, 10, 0xFF0000));

    struct Case {
        const char* what;
        // Each case sets up its obstacle and hands back the way to lift it, so the loop can treat
        // a locked file and a failing writer alike.
        std::function<std::function<void()>()> arrange;  // what it returns undoes it
    };
    const Case cases[] = {
        {"Pic.vmp held open without sharing by another program",
         [&] {
             // The handle is shared because std::function needs a callable it can copy. Resetting
             // the last pointer lets go of the file.
             auto held = std::make_shared<testing_support::HeldFile>(picFile);
             return [held]() mutable { held.reset(); };
         }},
        {"the writer failing after its first bytes",
         [] {
             // Sixteen bytes is less than the headers of a bitmap, so the write breaks off
             // partway. The limit stays set until it is given nullopt.
             platform::setWriteLimitForTest(16);
             return [] { platform::setWriteLimitForTest(std::nullopt); };
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::wstring message;
        const auto undo = c.arrange();
        {
            // One click brings up two kinds of dialog, told apart by title: the message box is
            // titled Vesmira, and anything else is taken for the open dialog and given the red
            // picture.
            AnswerDialogs answer([&](HWND d) {
                if (testing_support::windowText(d) != L"Vesmira") return testing_support::openFile(d, red);
                message = testing_support::windowText(GetDlgItem(d, 0xFFFF));
                // The text is read first, as the box is gone once it closes. The OK is posted so
                // that this callback returns before the box acts on it.
                PostMessageW(d, WM_COMMAND, IDOK, 0);
            });
            clickOn(*e.Pic);
        }
        // Lifted before the checks: a file held without sharing could not be read back for the
        // comparison.
        undo();
        EXPECT_NE(message.find(picFile), std::wstring::npos) << "a message titled Vesmira names the file: " << testing::PrintToString(message);
        EXPECT_EQ(e.Pic->picture(), shown) << "the box keeps the old picture";
        EXPECT_EQ(readFileBytes(picFile), original) << "Pic.vmp, byte for byte";
        EXPECT_FALSE(testing_support::fileExists(picFile + L".new")) << "nothing is left beside it";
    }
}

}  // namespace
