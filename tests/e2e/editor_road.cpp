#include "e2e/editor_road.h"

#include "e2e/driving.h"
#include "support/windows.h"

#include <gtest/gtest.h>

namespace testing_support {
namespace {
constexpr unsigned kBoundMs = 5000;
}

bool isMenu(HWND w) { return windowClass(w) == L"VesmiraForm" && windowText(w) == L"frmMenu"; }

HWND openEditor(const Program& program, HWND face) {
    clickWindow(face, true);
    const HWND menu = program.waitForWindow([](HWND w) { return isMenu(w) && IsWindowVisible(w); }, kBoundMs);
    if (!menu) {
        ADD_FAILURE() << "no popup menu";
        return nullptr;
    }
    const HWND options = descendantAt(menu, menu, L"VesmiraUserControl", {720, 1560, 1575, 255});
    if (!options) {
        ADD_FAILURE() << "no Options button";
        return nullptr;
    }
    clickWindow(options);
    const HWND editor = program.waitForWindow(L"SkinEdit", kBoundMs);
    if (!editor) ADD_FAILURE() << "Options showed no editor";
    pumpUntil(nullptr, 300);
    return editor;
}

}  // namespace testing_support
