#include "core/start.h"

#include "core/draw_time.h"
#include "core/frm_main.h"
#include "core/taskbar.h"
#include "core/taskbar_restart.h"
#include "platform/app.h"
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
    frmMain().show();
    skin::LoadSkin();
    AttachToTaskbar(frmMain(), 0);
    followTaskbar();
    DrawTime(*frmMain().Picture1);
    // The captions of the menu, the About box and the editor are loaded here once they exist.
}

}  // namespace core
