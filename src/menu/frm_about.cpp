/*
 * Builds the About box: one frame over the form's client area, with the name, picture and text
 * drawn on it, and a click on the text unloading the form.
 */
#include "menu/frm_about.h"

namespace menu {
namespace {

constexpr int kCyrillicCharset = 204;

platform::FormDesign design() {
    platform::FormDesign d;
    d.border = platform::FormBorder::FixedDialog;
    d.controlBox = false;
    d.minButton = false;
    d.maxButton = false;
    d.showInTaskbar = false;
    d.startUp = platform::StartUpPosition::CenterScreen;
    d.clientWidth = 5250;
    d.clientHeight = 3600;
    return d;
}

// autoSize lets the label follow the size of its text. The name is Latin only, so ANSI_CHARSET is
// enough here, while the text below asks for the Cyrillic set.
platform::LabelDesign productNameDesign() {
    platform::LabelDesign d;
    d.place = {360, 240, 4725, 765};
    d.text = L"Vesmira v2.0";
    d.font = platform::FontSpec{L"Arial", 32.25f, true, false, false, ANSI_CHARSET};
    d.autoSize = true;
    return d;
}

platform::LabelDesign aboutDesign() {
    platform::LabelDesign d;
    d.place = {120, 1680, 5055, 1695};
    d.text = L"abot";
    d.font = platform::FontSpec{L"MS Sans Serif", 9.75f, true, false, false, kCyrillicCharset};
    d.wordWrap = true;
    return d;
}

}  // namespace

FrmAbout::FrmAbout() : Form(design()) {}

// The frame comes first because the labels and the picture are constructed on it by reference, not
// on the form's window.
void FrmAbout::createControls() {
    Frame1 = std::make_unique<platform::Frame>(hwnd(), platform::FrameDesign{{0, 0, 5265, 3555}});
    lblProductName = std::make_unique<platform::Label>(*Frame1, productNameDesign());
    Image1 = std::make_unique<platform::ImageView>(*Frame1, platform::ImageViewDesign{{2160, 840, 720, 720}});
    lblAbout = std::make_unique<platform::Label>(*Frame1, aboutDesign());
    lblAbout->onClick = [this] { lblAbout_Click(); };
}

// This runs inside the label's own click, so unload should stay the last statement: it takes down
// the form that owns the label.
void FrmAbout::lblAbout_Click() { frmAbout.unload(); }

}  // namespace menu
