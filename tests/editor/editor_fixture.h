#pragma once
// The editor loaded in this process over a clock face, from a given Data.dat and Pic.vmp.
#include "core/frm_main.h"
#include "editor/frm_edit.h"
#include "platform/runtime/app.h"
#include "skin/skins.h"
#include "support/looks.h"
#include "support/test_folder.h"

#include <gtest/gtest.h>

namespace testing_support {

inline skin::SkinRecord editorLook() {
    skin::SkinRecord r = testing_support::lookOf(L"Courier New", 12, 0x0000FFFF, 0x00800000, {30, 45, 1500, 450});
    r.Bold = -1;
    r.Underline = -1;
    r.Inset = -1;
    r.Border = -1;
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
