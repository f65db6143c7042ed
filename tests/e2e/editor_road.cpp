/*
 * Drives the popup menu by mouse like a user, and reports a menu, Options button or editor that
 * does not turn up as a test failure.
 */
#include "e2e/editor_road.h"

#include "e2e/driving.h"
#include "support/windows.h"

#include <gtest/gtest.h>

namespace testing_support {

bool isMenu(HWND w) { return windowClass(w) == L"VesmiraForm" && windowText(w) == L"frmMenu"; }

HWND openEditor(const Program& program, HWND face) {
    if (!clickWindow(face, true)) return nullptr;
    const HWND menu = program.waitForWindow([](HWND w) { return isMenu(w) && IsWindowVisible(w); }, kWaitBoundMs);
    if (!menu) {
        ADD_FAILURE() << "no popup menu";
        return nullptr;
    }
    // Options is found by its class and place in the menu, so a change to the menu's layout must
    // be made here too.
    const HWND options = descendantAt(menu, menu, L"VesmiraUserControl", {720, 1560, 1575, 255});
    if (!options) {
        ADD_FAILURE() << "no Options button";
        return nullptr;
    }
    if (!clickWindow(options)) return nullptr;
    const HWND editor = program.waitForWindow(L"SkinEdit", kWaitBoundMs);
    if (!editor) ADD_FAILURE() << "Options showed no editor";
    return editor;
}

}  // namespace testing_support
