#pragma once
// The popup menu over a loaded clock face, at a pointer the test fixes.
#include "core/face_fixture.h"
#include "menu/frm_about.h"
#include "menu/frm_menu.h"
#include "support/twips.h"

namespace testing_support {

class MenuTest : public FaceTest {
protected:
    void SetUp() override { loadFace(); }
    void TearDown() override {
        menu::showEditor = nullptr;
        FaceTest::TearDown();
    }
    // Loads the menu with the pointer at `pointer`.
    menu::FrmMenu& menuAt(POINT pointer) {
        platform::win::setCursorPosForTest(pointer);
        return menu::frmMenu();
    }
    static int px(int twips) { return platform::twipsToPixels(twips, testing_support::runDpi()); }
    static int py(int twips) { return platform::twipsToPixels(twips, testing_support::runDpi()); }
};

}  // namespace testing_support
