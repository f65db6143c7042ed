// Loading the editor: the font list, the controls from the settings, then the preview.
#include "editor/filling.h"

#include "core/frm_main.h"
#include "editor/frm_edit.h"
#include "editor/values.h"
#include "platform/drawing/picture.h"
#include "platform/win32/errors.h"
#include "platform/win32/screen.h"
#include "platform/win32/text.h"
#include "skin/skins.h"

namespace editor {

void FillFontList(platform::ListBox& list) {
    for (const std::wstring& name : platform::screenFonts()) list.addItem(name);
}

// Each step's failure is ignored; the next step runs.
void FrmEdit::onLoad() {
    platform::ignoreFailure([this] { FillFontList(*lstFonts); });
    platform::ignoreFailure([this] { GetSett(); });
    platform::ignoreFailure([this] { explay(); });
}

// Every set that changes a control runs its handler inside the set: that is how Text1 takes on
// the loaded font and how the bars write their numbers back into their labels. A step that fails
// is skipped and the next runs, so that every control that can show its value does: a control
// left as it was would hand its old value to the next OK. A bar keeps its place when its number
// is beyond it, and its label the stored number, which the commit reads.
void FrmEdit::GetSett() {
    const auto step = platform::ignoreFailure;
    step([] { skin::LoadSkin(); });
    const auto& s = skin::SkinSettings;
    const platform::PictureBox& face = *core::frmMain().Picture1;
    step([&] { chBold->setValue(face.font().bold ? 1 : 0); });
    step([&] { chIt->setValue(face.font().italic ? 1 : 0); });
    step([&] {
        lbSize->setCaption(std::to_wstring(s.FontSize));
        SizeCounter = s.FontSize;
    });
    step([&] { lstFonts->setText(platform::trimBlanks(face.font().name)); });
    step([&] { chLine->setValue(face.font().underline ? 1 : 0); });
    step([&] { pcClr->setBackColor(face.foreColor()); });
    step([&] { pcBackColor->setBackColor(face.backColor()); });
    step([&] { Check1->setValue(insetValue(s.Inset)); });
    step([&] { chPic->setValue(CheckFromFlag(s.ShowPicture).value_or(0)); });
    step([&] { Pic->setPicture(platform::loadPicture(skin::pictureFilePath())); });
    step([&] {
        Xs->setCaption(std::to_wstring(s.Left));
        Ys->setCaption(std::to_wstring(s.Top));
        Ws->setCaption(std::to_wstring(s.Width));
        Hs->setCaption(std::to_wstring(s.Height));
    });
    step([&] { Wsc->setValue(numberIn(Ws->caption()).value()); });
    step([&] { Hsc->setValue(numberIn(Hs->caption()).value()); });
    step([&] { Xsc->setValue(numberIn(Xs->caption()).value()); });
    step([&] { Ysc->setValue(numberIn(Ys->caption()).value()); });
    step([&] { Check2->setValue(CheckFromFlag(s.Border).value_or(0)); });
}

}  // namespace editor
