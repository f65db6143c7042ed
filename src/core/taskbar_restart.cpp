#include "core/taskbar_restart.h"

#include "core/draw_time.h"
#include "core/frm_main.h"
#include "core/taskbar.h"
#include "platform/taskbar_watch.h"
#include "skin/skins.h"

#include <memory>

namespace core {
namespace {

void rebuildLostFace();
void attachToNewTaskbar();

platform::TaskbarWatch& taskbarWatch() {
    static std::unique_ptr<platform::TaskbarWatch> watch;
    if (!watch) {
        watch = std::make_unique<platform::TaskbarWatch>();
        watch->onLost = rebuildLostFace;
        watch->onTaskbarCreated = attachToNewTaskbar;
    }
    return *watch;
}

// As a start without a taskbar: the look read again, the face top-level at Left, Top. Nothing
// is saved, and the other forms stay as they are.
void rebuildLostFace() {
    // A face unloaded by the program itself is no loss.
    if (!frmMain.loaded() || !frmMain().windowLost()) return;
    frmMain.unload();
    frmMain().show();
    skin::LoadSkin();
    DrawTime(*frmMain().Picture1);
    followTaskbar();
}

void attachToNewTaskbar() {
    if (!frmMain.loaded() || !frmMain().topLevel()) return;  // still in a live clock
    AttachToTaskbar(frmMain(), 0);
}

}  // namespace

void followTaskbar() { taskbarWatch().watch(frmMain().hwnd()); }

}  // namespace core
