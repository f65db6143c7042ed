#pragma once
// A clock face loaded from a given look, unloaded after the test with the menu forms.
#include "core/frm_main.h"
#include "core/taskbar.h"
#include "editor/frm_edit.h"
#include "menu/frm_about.h"
#include "menu/frm_menu.h"
#include "platform/win32/clock.h"
#include "platform/win32/windows_calls.h"
#include "skin/skins.h"
#include "support/looks.h"
#include "support/test_folder.h"
#include "support/twips.h"

#include <gtest/gtest.h>

namespace testing_support {

// A moment of a December day in 2004.
inline SYSTEMTIME at(WORD hour, WORD minute, WORD second, WORD day = 21) {
    SYSTEMTIME t{};
    t.wYear = 2004;
    t.wMonth = 12;
    t.wDay = day;
    t.wHour = hour;
    t.wMinute = minute;
    t.wSecond = second;
    return t;
}

// 100 x 30 pixels at (20, 40), in twips at the screen's resolution.
inline skin::SkinRecord faceLook() {
    skin::SkinRecord r = testing_support::lookOf(L"Arial", 12, 0x00FFFFFF, 0x00800000, twipsPlace(20, 40, 100, 30));
    r.Bold = -1;
    return r;
}

class FaceTest : public testing::Test {
protected:
    void loadFace(const skin::SkinRecord& look = faceLook()) {
        writeFileBytes(data.file(L"Data.dat"), skin::encodeSkin(look, CP_ACP));
        core::frmMain.unload();
        platform::runIdleWork();
        core::frmMain();
    }
    // The face loaded, shown and put on the taskbar there is, as the program starts it.
    core::FrmMain& attachedFace(const skin::SkinRecord& look = faceLook()) {
        loadFace(look);
        auto& face = core::frmMain();
        face.show();
        core::AttachToTaskbar(face, 0);
        return face;
    }
    void TearDown() override {
        platform::setNowForTest(std::nullopt);
        platform::win::setCursorPosForTest(std::nullopt);
        // The menu first: its unload handler starts the clock's timer.
        menu::frmMenu.unload();
        menu::frmAbout.unload();
        editor::frmEdit.unload();
        core::frmMain.unload();
        platform::runIdleWork();
    }
    DataFolder data;
};

}  // namespace testing_support
