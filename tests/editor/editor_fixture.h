#pragma once
// The editor loaded in this process over a clock face, from a given Data.dat and Pic.vmp.
#include "core/frm_main.h"
#include "editor/frm_edit.h"
#include "platform/runtime/app.h"
#include "skin/skins.h"
#include "support/test_folder.h"

#include <gtest/gtest.h>

namespace testing_support {

inline skin::SkinRecord editorLook() {
    skin::SkinRecord r;
    r.FontName = skin::fitFontName(L"Courier New");
    r.FontSize = 12;
    r.ForeColor = 0x0000FFFF;
    r.Bold = -1;
    r.Italic = 0;
    r.Underline = -1;
    r.BackColor = 0x00800000;
    r.Inset = -1;
    r.ShowPicture = 0;
    r.Left = 30;
    r.Top = 45;
    r.Border = -1;
    r.Width = 1500;
    r.Height = 450;
    r.Interval = 1000;
    return r;
}

class EditorTest : public testing::Test {
protected:
    // Loads the editor (and the clock face it reads) from `look`; without a picture file when asked.
    editor::FrmEdit& loadEditor(const skin::SkinRecord& look = editorLook(), bool picture = true) {
        writeFileBytes(data.file(L"Data.dat"), skin::encodeSkin(look, CP_ACP));
        if (picture) writeFileBytes(data.file(L"Pic.vmp"), solidBmp(40, 20, 0x00FF00));
        core::frmMain();
        return editor::frmEdit();
    }
    void TearDown() override {
        editor::frmEdit.unload();
        core::frmMain.unload();
        platform::runIdleWork();
    }
    DataFolder data;
};

}  // namespace testing_support
