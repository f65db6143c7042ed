#include "menu/load_captions.h"

#include "editor/frm_edit.h"
#include "menu/frm_about.h"
#include "menu/frm_menu.h"
#include "platform/runtime/resources.h"
#include "resource_ids.h"

namespace menu {
namespace {

constexpr unsigned kDateCaption = 124;
constexpr unsigned kOptionsCaption = 125;
constexpr unsigned kAboutCaption = 126;
constexpr unsigned kExitCaption = 127;

}  // namespace

// Each statement refers to its form before it loads the resource, so the first one loads the
// menu and runs its load handler to the end.
void LoadCaptions() {
    using platform::loadResourceString;
    frmMenu().lblDat->setText(loadResourceString(kDateCaption));
    frmMenu().oxSett->letCaption(loadResourceString(kOptionsCaption));
    frmMenu().oxAbout->letCaption(loadResourceString(kAboutCaption));
    frmMenu().oxExit->letCaption(loadResourceString(kExitCaption));
    frmAbout().Image1->setPicture(platform::loadResourceIcon(IDI_ABOUT));
    // The editor's captions, ids 101 to 122 in ascending order, come last. The form is referred
    // to before its string is loaded, so the first one loads the editor and fills it.
    const auto edit = [](auto control, unsigned id) {
        auto& target = *(editor::frmEdit().*control);
        target.setCaption(loadResourceString(id));
    };
    using editor::FrmEdit;
    edit(&FrmEdit::Frame1, 101);
    edit(&FrmEdit::Frame2, 102);
    edit(&FrmEdit::Frame3, 103);
    edit(&FrmEdit::chBold, 104);
    edit(&FrmEdit::chIt, 105);
    edit(&FrmEdit::chLine, 106);
    edit(&FrmEdit::Label1, 107);
    edit(&FrmEdit::SkinLabel1, 108);
    edit(&FrmEdit::SkinLAbel2, 109);
    edit(&FrmEdit::SkinLabel3, 110);
    edit(&FrmEdit::SkinLabel4, 111);
    edit(&FrmEdit::Check1, 112);
    edit(&FrmEdit::Check2, 113);
    edit(&FrmEdit::Label2, 114);
    edit(&FrmEdit::chPic, 115);
    edit(&FrmEdit::Frame4, 116);
    edit(&FrmEdit::Frame5, 117);
    edit(&FrmEdit::Label7, 118);
    edit(&FrmEdit::Label8, 119);
    edit(&FrmEdit::Command3, 120);
    edit(&FrmEdit::Command4, 121);
    edit(&FrmEdit::Command5, 122);
}

}  // namespace menu
