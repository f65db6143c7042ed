/*
 * Brings the clock up in one fixed sequence after turning away a second instance, and opens the
 * About box on request.
 */
#include "core/start.h"

#include "core/draw_time.h"
#include "core/frm_main.h"
#include "core/taskbar.h"
#include "core/taskbar_restart.h"
#include "menu/frm_about.h"
#include "menu/load_captions.h"
#include "platform/win32/program.h"
#include "skin/skins.h"

namespace core {
namespace {
constexpr wchar_t kAlreadyRunning[] = L"Ошибка : программа уже запущена!";
constexpr int kRefusedExitCode = 1;
}  // namespace

void StartClock() {
    if (platform::previousInstance()) {
        platform::showErrorMessage(kAlreadyRunning);
        platform::endProgram(kRefusedExitCode);
    }
    // The face is loaded first because AttachToTaskbar needs its window, and followTaskbar gives
    // the secondary bars faces only while it is loaded.
    frmMain().show();
    skin::LoadSkin();
    AttachToTaskbar(frmMain(), 0);
    followTaskbar();
    DrawTime(*frmMain().Picture1);
    menu::LoadCaptions();
}

void ShowAbout(const std::wstring& text) {
    menu::frmAbout().lblAbout->setText(text);
    menu::frmAbout().show();
}

}  // namespace core
