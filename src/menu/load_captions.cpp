#include "menu/load_captions.h"

#include "menu/frm_about.h"
#include "menu/frm_menu.h"
#include "platform/resources.h"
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
    // The editor's captions, ids 101 to 122 in ascending order, come last.
}

}  // namespace menu
