// The commit in this process: what reaches Data.dat, what stays, and the rebuilt clock face.
#include "editor_fixture.h"
#include "support/windows.h"

#include <windows.h>

namespace {

using testing_support::EditorTest;
using testing_support::editorLook;
using testing_support::readFileBytes;

class Commit : public EditorTest {
protected:
    // Data.dat of 60 bytes: the record and eight bytes of someone else's.
    editor::FrmEdit& loadWithTail() {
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
    const HWND oldFace = core::frmMain().hwnd();
    e.show();
    e.chBold->setValue(0);
    e.chIt->setValue(2);
    e.Command1_Click();
    e.Xsc->setValue(100);
    e.Wsc->setValue(2000);
    e.Check2->setValue(0);
    SendMessageW(e.Command3->hwnd(), BM_CLICK, 0, 0);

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
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 52, bytes.end()), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(skin::SkinSettings, expected);

    EXPECT_FALSE(e.visible()) << "OK hides the editor";
    EXPECT_TRUE(editor::frmEdit.loaded()) << "and keeps it loaded";
    EXPECT_NE(core::frmMain().hwnd(), oldFace) << "a fresh clock face";
    EXPECT_TRUE(core::frmMain().visible());
    // What the commit's showing of the new face left queued (activations among them) runs first.
    testing_support::pumpUntil(nullptr, 300);
    EXPECT_TRUE(core::frmMain().tmrTime->enabled()) << "OK starts the clock again";
    EXPECT_FALSE(core::frmMain().Picture1->font().bold) << "the face has the new look";
    EXPECT_TRUE(core::frmMain().Picture1->font().italic);
    EXPECT_EQ(core::frmMain().Picture1->font().size, 13.0f);
}

TEST_F(Commit, ApplyTwiceWritesTheSameRecordTwiceAndTheRebuiltClockRuns) {
    editor::FrmEdit& e = loadWithTail();
    e.show();
    ASSERT_TRUE(testing_support::pumpUntil([] { return !core::frmMain().tmrTime->enabled(); }, 3000))
        << "the active editor stops the clock";
    e.Command2_Click();
    SendMessageW(e.Command5->hwnd(), BM_CLICK, 0, 0);
    const std::vector<uint8_t> first = stored();
    const HWND firstFace = core::frmMain().hwnd();
    EXPECT_TRUE(e.visible()) << "Apply leaves the editor open";
    testing_support::pumpUntil(nullptr, 300);
    EXPECT_TRUE(core::frmMain().tmrTime->enabled()) << "the rebuilt clock runs, whatever the activations did";
    SendMessageW(e.Command5->hwnd(), BM_CLICK, 0, 0);
    EXPECT_EQ(stored(), first);
    EXPECT_EQ(skin::decodeSkin(first, CP_ACP).FontSize, 11);
    EXPECT_NE(core::frmMain().hwnd(), firstFace) << "rebuilt twice";
    testing_support::pumpUntil(nullptr, 300);
    EXPECT_TRUE(core::frmMain().tmrTime->enabled());
}

TEST_F(Commit, CancelTouchesNothingAndKeepsTheEdits) {
    editor::FrmEdit& e = loadWithTail();
    const std::vector<uint8_t> before = stored();
    const skin::SkinRecord settings = skin::SkinSettings;
    e.show();
    e.chLine->setValue(0);
    e.Hsc->setValue(700);
    core::frmMain().tmrTime->setEnabled(false);
    SendMessageW(e.Command4->hwnd(), BM_CLICK, 0, 0);
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(skin::SkinSettings, settings);
    EXPECT_FALSE(e.visible());
    EXPECT_TRUE(core::frmMain().tmrTime->enabled());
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
    ASSERT_TRUE(e.ApplyChanges());
    const skin::SkinRecord s = skin::decodeSkin(readFileBytes(data.file(L"Data.dat")), CP_ACP);
    EXPECT_EQ(s.FontName, std::wstring(20, L' '));
    for (int16_t flag : {s.Bold, s.Italic, s.Underline, s.Inset, s.ShowPicture, s.Border}) EXPECT_EQ(flag, -1);
}

TEST_F(Commit, LabelsWithoutANumberKeepTheirFields) {
    editor::FrmEdit& e = loadEditor(editorLook(), false);  // the filling stops before the labels
    ASSERT_EQ(e.Xs->caption(), L"X");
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
    EXPECT_TRUE(testing_support::pumpUntil([] { return !core::frmMain().tmrTime->enabled(); }, 3000));
    SendMessageW(e.hwnd(), WM_CLOSE, 0, 0);
    platform::runIdleWork();
    EXPECT_FALSE(editor::frmEdit.loaded()) << "the close button unloads it";
    EXPECT_TRUE(core::frmMain().tmrTime->enabled());
}

}  // namespace
