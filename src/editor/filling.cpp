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
// the loaded font and how the bars write their numbers back into their labels.
void FrmEdit::GetSett() {
    skin::LoadSkin();
    const auto& s = skin::SkinSettings;
    const platform::PictureBox& face = *core::frmMain().Picture1;
    chBold->setValue(face.font().bold ? 1 : 0);
    chIt->setValue(face.font().italic ? 1 : 0);
    lbSize->setCaption(std::to_wstring(s.FontSize));
    SizeCounter = s.FontSize;
    lstFonts->setText(platform::trimBlanks(face.font().name));
    chLine->setValue(face.font().underline ? 1 : 0);
    pcClr->setBackColor(face.foreColor());
    pcBackColor->setBackColor(face.backColor());
    // -1 gives 1, 0 gives 0, -2 greyed; any other value is refused and ends the filling.
    Check1->setValue(-s.Inset);
    chPic->setValue(CheckFromFlag(s.ShowPicture).value_or(0));
    Pic->setPicture(platform::loadPicture(skin::pictureFilePath()));
    Xs->setCaption(std::to_wstring(s.Left));
    Ys->setCaption(std::to_wstring(s.Top));
    Ws->setCaption(std::to_wstring(s.Width));
    Hs->setCaption(std::to_wstring(s.Height));
    // A number outside a bar's range is refused and ends the filling.
    Wsc->setValue(numberIn(Ws->caption()).value());
    Hsc->setValue(numberIn(Hs->caption()).value());
    Xsc->setValue(numberIn(Xs->caption()).value());
    Ysc->setValue(numberIn(Ys->caption()).value());
    Check2->setValue(CheckFromFlag(s.Border).value_or(0));
}

}  // namespace editor
