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

// Top-level where it could be in a taskbar: not in a clock, not floating over one.
bool fallenBack() { return frmMain.loaded() && frmMain().topLevel() && !frmMain().floating(); }

// Whatever face there is now: one the program unloaded itself is no loss. A face floating over
// a notification area lives on when the taskbar goes: its loss is the area's; once the area has a
// clock window after all, the face goes into it. A face that fell back looks for the taskbar's
// clock again at once: a shell may make its notification area or its clock anew without
// announcing a taskbar.
void checkFace() {
    if (!frmMain.loaded()) return;
    if (frmMain().windowLost() || !frmMain().followAnchor()) rebuildLostFace();
    if (fallenBack() || ClockMadeSinceFloating(frmMain(), "TrayClockWClass")) AttachToFoundTaskbar(frmMain());
}

void attachToNewTaskbar() {
    if (fallenBack()) AttachToTaskbar(frmMain(), 0);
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
