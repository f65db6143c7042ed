// The commit in this process: what reaches Data.dat, what stays, and the rebuilt clock face.
#include "core/start.h"
#include "editor_fixture.h"
#include "platform/win32/errors.h"
#include "support/system_dialogs.h"
#include "support/windows.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using testing_support::EditorTest;
using testing_support::editorLook;
using testing_support::readFileBytes;

// Works on the real files in the fixture's folder and compares bytes read back from disk, so a
// commit that changed only the settings in memory would not pass.
class Commit : public EditorTest {
protected:
    // Data.dat of 60 bytes: the record and eight bytes of someone else's.
    editor::FrmEdit& loadWithTail() {
        // The editor loads from the plain record first and the longer file replaces it afterwards.
        // A commit that keeps the tail must therefore get it from the file as it stands at that
        // moment.
        editor::FrmEdit& e = loadEditor();
        std::vector<uint8_t> bytes = skin::encodeSkin(editorLook(), CP_ACP);
        for (uint8_t b : {1, 2, 3, 4, 5, 6, 7, 8}) bytes.push_back(b);
        testing_support::writeFileBytes(data.file(L"Data.dat"), bytes);
        return e;
    }
    std::vector<uint8_t> stored() { return readFileBytes(data.file(L"Data.dat")); }
};

TEST_F(Commit, OkWritesTheEditedFieldsKeepsTheRestAndRebuildsTheFace) {
    editor::FrmEdit& e = loadWithTail();
    // Taken before the commit, as the rebuilt face is recognised by its different window handle.
    const HWND oldFace = core::frmMain().hwnd();
    e.show();
    e.chBold->setValue(0);
    e.chIt->setValue(2);
    // One step up in font size, from 12 to the 13 expected below.
    e.Command1_Click();
    e.Xsc->setValue(100);
    e.Wsc->setValue(2000);
    e.Check2->setValue(0);
    // Sent, so the whole commit has run when the next line starts.
    SendMessageW(e.Command3->hwnd(), BM_CLICK, 0, 0);

    // Built from the starting look with only the edited fields changed, so comparing whole records
    // also catches a field the commit should have left alone, such as Top or Height.
    skin::SkinRecord expected = editorLook();
    expected.Bold = 0;
    expected.Italic = -1;  // greyed
    expected.FontSize = 13;
    expected.Left = 100;
    expected.Width = 2000;
    expected.Border = 0;
    const std::vector<uint8_t> bytes = stored();
    ASSERT_EQ(bytes.size(), 60u) << "bytes beyond the record stay";
    EXPECT_EQ(skin::decodeSkin(bytes, CP_ACP), expected) << "Interval 1000 kept, the rest as edited";
    // The encoded record takes the first 52 bytes; the eight foreign ones follow it unchanged.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 52, bytes.end()), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(skin::SkinSettings, expected);

    EXPECT_FALSE(e.visible()) << "OK hides the editor";
    EXPECT_TRUE(editor::frmEdit.loaded()) << "and keeps it loaded";
    EXPECT_NE(core::frmMain().hwnd(), oldFace) << "a fresh clock face";
    EXPECT_TRUE(core::frmMain().visible());
    // What the commit's showing of the new face left queued (activations among them) runs first.
    ASSERT_TRUE(testing_support::drained());
    EXPECT_TRUE(core::frmMain().tmrTime->enabled()) << "OK starts the clock again";
    EXPECT_FALSE(core::frmMain().Picture1->font().bold) << "the face has the new look";
    EXPECT_TRUE(core::frmMain().Picture1->font().italic);
    EXPECT_EQ(core::frmMain().Picture1->font().size, 13.0f);
}

TEST_F(Commit, ApplyTwiceWritesTheSameRecordTwiceAndTheRebuiltClockRuns) {
    editor::FrmEdit& e = loadWithTail();
    e.show();
    // Waited for before any Apply: only a clock known to be stopped can show that the commit
    // started it again.
    ASSERT_TRUE(testing_support::pumpUntil([] { return !core::frmMain().tmrTime->enabled(); }, testing_support::kWaitBoundMs))
        << "the active editor stops the clock";
    // One step down in font size, from 12 to 11.
    e.Command2_Click();
    SendMessageW(e.Command5->hwnd(), BM_CLICK, 0, 0);
    const std::vector<uint8_t> first = stored();
    const HWND firstFace = core::frmMain().hwnd();
    EXPECT_TRUE(e.visible()) << "Apply leaves the editor open";
    ASSERT_TRUE(testing_support::drained());
    EXPECT_TRUE(core::frmMain().tmrTime->enabled()) << "the rebuilt clock runs, whatever the activations did";
    // Nothing was edited since the first Apply, yet the face must be rebuilt again while the
    // stored bytes stay equal.
    SendMessageW(e.Command5->hwnd(), BM_CLICK, 0, 0);
    EXPECT_EQ(stored(), first);
    EXPECT_EQ(skin::decodeSkin(first, CP_ACP).FontSize, 11);
    EXPECT_NE(core::frmMain().hwnd(), firstFace) << "rebuilt twice";
    ASSERT_TRUE(testing_support::drained());
    EXPECT_TRUE(core::frmMain().tmrTime->enabled());
}

TEST_F(Commit, CancelTouchesNothingAndKeepsTheEdits) {
    editor::FrmEdit& e = loadWithTail();
    const std::vector<uint8_t> before = stored();
    const skin::SkinRecord settings = skin::SkinSettings;
    e.show();
    e.chLine->setValue(0);
    e.Hsc->setValue(700);
    // Stopped by hand, so the running clock checked after the cancel does not depend on whether
    // the window was ever activated.
    core::frmMain().tmrTime->setEnabled(false);
    SendMessageW(e.Command4->hwnd(), BM_CLICK, 0, 0);
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(skin::SkinSettings, settings);
    EXPECT_FALSE(e.visible());
    EXPECT_TRUE(core::frmMain().tmrTime->enabled());
    // The cancel hides the editor without unloading it, so the controls still hold 0 and 700
    // though neither value was saved.
    e.show();
    EXPECT_EQ(e.chLine->value(), 0) << "shown again, with the edits";
    EXPECT_EQ(e.Hs->caption(), L"700");
}

TEST_F(Commit, GreyedBoxesAreStoredTrueAndNoFontAsTwentySpaces) {
    editor::FrmEdit& e = loadEditor();
    for (platform::CheckBox* box : {e.chBold.get(), e.chIt.get(), e.chLine.get(), e.Check1.get(), e.chPic.get(), e.Check2.get()})
        box->setValue(2);
    // A list without entries has no selection, and no Arial to fall back on.
    SendMessageW(e.lstFonts->hwnd(), LB_RESETCONTENT, 0, 0);
    // Called directly instead of through a button, for its result: true when the look was
    // committed.
    ASSERT_TRUE(e.ApplyChanges());
    const skin::SkinRecord s = skin::decodeSkin(readFileBytes(data.file(L"Data.dat")), CP_ACP);
    // The name is stored at a fixed width of 20 characters, so an absent font reads back as all
    // spaces and not as an empty string.
    EXPECT_EQ(s.FontName, std::wstring(20, L' '));
    for (int16_t flag : {s.Bold, s.Italic, s.Underline, s.Inset, s.ShowPicture, s.Border}) EXPECT_EQ(flag, -1);
}

TEST_F(Commit, LabelsWithoutANumberKeepTheirFields) {
    editor::FrmEdit& e = loadEditor();
    // Only the captions are replaced, with bare letters and no digits. The four fields must come
    // from the record and not turn into zero.
    e.Xs->setCaption(L"X");
    e.Ys->setCaption(L"Y");
    e.Ws->setCaption(L"W");
    e.Hs->setCaption(L"H");
    // A real edit beside them, to prove that the commit went through and did not simply give up.
    e.chBold->setValue(0);
    ASSERT_TRUE(e.ApplyChanges());
    const skin::SkinRecord s = skin::decodeSkin(readFileBytes(data.file(L"Data.dat")), CP_ACP);
    EXPECT_EQ(s.Left, editorLook().Left);
    EXPECT_EQ(s.Top, editorLook().Top);
    EXPECT_EQ(s.Width, editorLook().Width);
    EXPECT_EQ(s.Height, editorLook().Height);
    EXPECT_EQ(s.Bold, 0) << "the other fields are committed";
}

TEST_F(Commit, ActivatingTheEditorStopsTheClockAndClosingItStartsIt) {
    editor::FrmEdit& e = loadEditor();
    e.show();
    SetForegroundWindow(e.hwnd());
    EXPECT_TRUE(testing_support::pumpUntil([] { return !core::frmMain().tmrTime->enabled(); }, testing_support::kWaitBoundMs));
    SendMessageW(e.hwnd(), WM_CLOSE, 0, 0);
    // Idle work gets its turn before the check, so anything the closing put off until then is
    // done.
    platform::runIdleWork();
    EXPECT_FALSE(editor::frmEdit.loaded()) << "the close button unloads it";
    EXPECT_TRUE(core::frmMain().tmrTime->enabled());
}

TEST_F(Commit, ALookTheFaceCannotBeBuiltWithIsNotSavedAndTheUserIsToldWhy) {
    struct Case {
        const char* what;
        bool picture;                                      // a Pic.vmp that loads
        std::vector<uint8_t> pictureBytes;                 // else what Pic.vmp holds, if anything
        std::function<void(editor::FrmEdit&)> edit;
        const wchar_t* named;                              // the file the message names
    };
    const auto showPicture = [](editor::FrmEdit& e) { e.chPic->setValue(1); };
    // The order matters, as all cases share one data folder. The case without Pic.vmp comes first;
    // the second writes a bad one, and the last three have the fixture overwrite it with a good
    // one.
    const Case cases[] = {
        {"the picture shown, no Pic.vmp", false, {}, showPicture, L"Pic.vmp"},
        {"the picture shown, a Pic.vmp that is no picture", false, {'n', 'o', 'n', 'e'}, showPicture, L"Pic.vmp"},
        {"a font size no face can take", true, {}, [](editor::FrmEdit& e) { e.lbSize->setCaption(L"3000"); },
         L"Data.dat"},
        {"a face of no height", true, {}, [](editor::FrmEdit& e) { e.Hsc->setValue(0); }, L"Data.dat"},
        {"a face of no width", true, {}, [](editor::FrmEdit& e) { e.Wsc->setValue(0); }, L"Data.dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        editor::FrmEdit& e = loadEditor(editorLook(), c.picture);
        // Written after the load, so the bad file is met by the commit and not by the start of the
        // editor.
        if (!c.pictureBytes.empty()) testing_support::writeFileBytes(data.file(L"Pic.vmp"), c.pictureBytes);
        e.show();
        const std::vector<uint8_t> before = stored();
        const skin::SkinRecord settings = skin::SkinSettings;
        const HWND face = core::frmMain().hwnd();
        // A valid edit alongside the bad one. It must stay in the editor but reach neither the
        // file nor the face, which the bold checks below look at from both sides.
        e.chBold->setValue(0);
        c.edit(e);
        std::wstring message;
        // Starts as true, so only a result returned by the commit can make it false.
        bool committed = true;
        {
            // Boxes with another title are left alone. The message is copied before OK is posted,
            // and the modal box then lets the commit return.
            testing_support::AnswerDialogs answer([&](HWND box) {
                if (testing_support::windowText(box) != L"Vesmira") return;
                message = testing_support::windowText(GetDlgItem(box, 0xFFFF));
                PostMessageW(box, WM_COMMAND, IDOK, 0);
            });
            committed = e.ApplyChanges();
        }
        EXPECT_FALSE(committed);
        EXPECT_NE(message.find(data.file(c.named)), std::wstring::npos)
            << "a message titled Vesmira names the file: " << testing::PrintToString(message);
        EXPECT_EQ(stored(), before) << "nothing is saved";
        EXPECT_EQ(skin::SkinSettings, settings);
        EXPECT_EQ(core::frmMain().hwnd(), face) << "the face is not rebuilt";
        EXPECT_TRUE(core::frmMain().Picture1->font().bold) << "and keeps its look";
        EXPECT_TRUE(e.visible()) << "the editor stays open";
        EXPECT_EQ(e.chBold->value(), 0) << "with the edits";
        // The same clean-up as in TearDown, needed between cases so that the next one loads a
        // fresh editor and face from its own files.
        editor::frmEdit.unload();
        core::frmMain.unload();
        platform::runIdleWork();
    }
}

// Pic.vmp taken away by another program while the clock face is being rebuilt.
HWND goingFace = nullptr;
// The hook procedure has no parameter for the test's own data, so the window to watch for and the
// file to delete are handed over in these two variables.
std::wstring takenAway;
// The system calls this before a window is destroyed, which places the deletion inside the
// rebuild: the old face is going and the new one is not yet built. Other events and windows only
// pass through to the next hook.
LRESULT CALLBACK takeAwayWhenTheFaceGoes(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_DESTROYWND && reinterpret_cast<HWND>(wParam) == goingFace) DeleteFileW(takenAway.c_str());
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(Commit, ARestartThatFailsAfterTheSaveLeavesTheLookThatStartsSaved) {
    editor::FrmEdit& e = loadEditor();
    const std::vector<uint8_t> before = stored();
    e.chPic->setValue(1);
    // Both variables must be set before the hook goes in, since it compares each destroyed window
    // with them.
    goingFace = core::frmMain().hwnd();
    takenAway = data.file(L"Pic.vmp");
    // Bound to this thread alone, which is why no module handle is needed.
    HHOOK hook = SetWindowsHookExW(WH_CBT, takeAwayWhenTheFaceGoes, nullptr, GetCurrentThreadId());
    // An EXPECT and not an ASSERT: if nothing is thrown the test still goes on to remove the hook.
    EXPECT_THROW(e.ApplyChanges(), platform::Error) << "the failure goes on to end the program";
    UnhookWindowsHookEx(hook);
    // Shows that the hook did fire, so the failure above came with the picture really gone.
    ASSERT_FALSE(testing_support::fileExists(takenAway));
    EXPECT_EQ(stored(), before) << "the look the program ran with is saved back";
    EXPECT_EQ(skin::SkinSettings, editorLook());
    // What is left of the failed rebuild is cleared away first. Pic.vmp is still missing here, so
    // the start has to succeed with the saved-back look.
    core::frmMain.unload();
    platform::runIdleWork();
    core::StartClock();
    EXPECT_TRUE(core::frmMain().visible()) << "a fresh start builds the face";
}

}  // namespace
