/*
 * Gives the menu its way to open the editor before the program runs from core::StartClock.
 */
#include "core/start.h"
#include "editor/frm_edit.h"
#include "menu/frm_menu.h"
#include "platform/runtime/app.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    menu::showEditor = [] { editor::frmEdit().show(); };
    return platform::runProgram(core::StartClock);
}
