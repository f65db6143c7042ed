// The commit: the controls into the settings, the settings into Data.dat, a fresh clock face.
#include "core/draw_time.h"
#include "core/frm_main.h"
#include "core/start.h"
#include "editor/frm_edit.h"
#include "editor/values.h"
#include "platform/win32/errors.h"
#include "platform/win32/program.h"
#include "skin/skins.h"

namespace editor {
namespace {
constexpr wchar_t kNotSaved[] = L"Настройки не сохранены, оформление часов не изменилось.\n\n";
}

bool FrmEdit::ApplyChanges() {
    // Everything is read before anything changes.
    const skin::SkinRecord previous = skin::SkinSettings;
    const skin::SkinRecord edited = editedSkin(previous, EditorValues{
        lstFonts->text(), pcClr->backColor(), lbSize->caption(), chBold->value(), chIt->value(), chLine->value(),
        pcBackColor->backColor(), Check1->value(), Ys->caption(), Xs->caption(), Hs->caption(), Ws->caption(),
        chPic->value(), Check2->value()});
    try {
        // A look the face cannot be built with is never saved: every later start would fail on it.
        skin::checkSkin(edited);
        skin::SkinSettings = edited;
        skin::SaveSkin();
    } catch (const platform::Error& e) {
        // Unsaved settings must not reach the clock face: its ticks apply them.
        skin::SkinSettings = previous;
        platform::showErrorMessage(kNotSaved + e.message(), L"Vesmira", hwnd());
        return false;
    }
    try {
        core::frmMain.unload();
        core::StartClock();
    } catch (...) {
        // The failure ends the program; the look it ran with is saved back, so that it starts again.
        skin::SkinSettings = previous;
        platform::ignoreFailure([] { skin::SaveSkin(); });
        throw;
    }
    core::frmMain().tmrTime->setEnabled(false);
    core::DrawTime(*core::frmMain().Picture1);
    return true;
}

void FrmEdit::Command3_Click() {
    if (!ApplyChanges()) return;
    hide();
    core::frmMain().tmrTime->setEnabled(true);
}

void FrmEdit::Command4_Click() {
    hide();
    core::frmMain().tmrTime->setEnabled(true);
}

// The rebuilt face ticks, as after OK.
void FrmEdit::Command5_Click() {
    if (ApplyChanges()) core::frmMain().tmrTime->setEnabled(true);
}

}  // namespace editor
