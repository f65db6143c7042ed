#include "core/taskbar_restart.h"

#include "core/draw_time.h"
#include "core/frm_main.h"
#include "core/secondary_faces.h"
#include "core/taskbar.h"
#include "platform/runtime/taskbar_watch.h"
#include "skin/skins.h"

#include <memory>

namespace core {
namespace {

// As a start without a taskbar: the look read again, the face top-level at Left, Top. Nothing
// is saved, and the other forms stay as they are.
void rebuildLostFace() {
    frmMain.unload();
    frmMain().show();
    skin::LoadSkin();
    DrawTime(*frmMain().Picture1);
}

// Whatever face there is now: one the program unloaded itself is no loss. A face floating over
// a notification area lives on when the taskbar goes: its loss is the area's.
void checkFace() {
    if (frmMain.loaded() && (frmMain().windowLost() || !frmMain().followAnchor())) rebuildLostFace();
}

void attachToNewTaskbar() {
    // Still in a live clock, or over a live notification area.
    if (!frmMain.loaded() || !frmMain().topLevel() || frmMain().floating()) return;
    AttachToTaskbar(frmMain(), 0);
}

}  // namespace

void followTaskbar() {
    static std::unique_ptr<platform::TaskbarWatch> watch;
    followSecondaryTaskbars();
    if (watch) return;
    watch = std::make_unique<platform::TaskbarWatch>();
    watch->onPoll = [] {
        checkFace();
        followSecondaryTaskbars();
    };
    watch->onTaskbarCreated = attachToNewTaskbar;
}

}  // namespace core
