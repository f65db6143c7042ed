#pragma once
// The road to the editor of a running program, as a user takes it.
#include "e2e/program.h"

#include <windows.h>

namespace testing_support {

// The program's popup menu, loaded, shown or not.
bool isMenu(HWND w);

// A right click on the clock face, then a click on Options in the menu that opens: the editor's
// window, or null (with the failure reported) when it did not show.
HWND openEditor(const Program& program, HWND face);

}  // namespace testing_support
