#pragma once
// The skin editor: a fixed dialog that edits the clock face's look, with a live preview. It
// stays loaded while hidden and keeps the user's edits; only its close button unloads it.
#include "platform/drawn/line.h"
#include "platform/drawn/picture_box.h"
#include "platform/native/check_box.h"
#include "platform/native/command_button.h"
#include "platform/native/common_dialog.h"
#include "platform/native/frame.h"
#include "platform/native/list_box.h"
#include "platform/native/scroll_bar.h"
#include "platform/native/static_label.h"
#include "platform/native/text_box.h"
#include "platform/runtime/form.h"

#include <cstdint>
#include <memory>
#include <string>

namespace editor {

class FrmEdit : public platform::Form {
public:
    FrmEdit();

    std::unique_ptr<platform::Frame> Frame1;
    std::unique_ptr<platform::ListBox> lstFonts;
    std::unique_ptr<platform::CheckBox> chBold;
    std::unique_ptr<platform::CheckBox> chIt;
    std::unique_ptr<platform::CheckBox> chLine;
    std::unique_ptr<platform::StaticLabel> Label1;
    std::unique_ptr<platform::CommandButton> Command2;
    std::unique_ptr<platform::StaticLabel> lbSize;
    std::unique_ptr<platform::CommandButton> Command1;
    std::unique_ptr<platform::Line> Line1;
    std::unique_ptr<platform::TextBox> Text1;

    std::unique_ptr<platform::Frame> Frame2;
    std::unique_ptr<platform::StaticLabel> SkinLabel1;
    std::unique_ptr<platform::PictureBox> pcClr;
    std::unique_ptr<platform::StaticLabel> SkinLAbel2;
    std::unique_ptr<platform::PictureBox> pcBackColor;
    std::unique_ptr<platform::StaticLabel> SkinLabel3;
    std::unique_ptr<platform::PictureBox> pcex;
    std::unique_ptr<platform::StaticLabel> SkinLabel4;
    std::unique_ptr<platform::CheckBox> Check1;
    std::unique_ptr<platform::CheckBox> Check2;

    std::unique_ptr<platform::Frame> Frame3;
    std::unique_ptr<platform::StaticLabel> Label2;
    std::unique_ptr<platform::PictureBox> Pic;
    std::unique_ptr<platform::CheckBox> chPic;
    std::unique_ptr<platform::Frame> Frame4;
    std::unique_ptr<platform::StaticLabel> Label3;
    std::unique_ptr<platform::StaticLabel> Xs;
    std::unique_ptr<platform::StaticLabel> Label4;
    std::unique_ptr<platform::StaticLabel> Ys;
    std::unique_ptr<platform::ScrollBar> Ysc;
    std::unique_ptr<platform::StaticLabel> Label5;
    std::unique_ptr<platform::StaticLabel> Label6;
    std::unique_ptr<platform::ScrollBar> Xsc;
    std::unique_ptr<platform::Frame> Frame5;
    std::unique_ptr<platform::StaticLabel> Label7;
    std::unique_ptr<platform::StaticLabel> Hs;
    std::unique_ptr<platform::StaticLabel> Label8;
    std::unique_ptr<platform::StaticLabel> Ws;
    std::unique_ptr<platform::ScrollBar> Hsc;
    std::unique_ptr<platform::StaticLabel> Label9;
    std::unique_ptr<platform::StaticLabel> Label10;
    std::unique_ptr<platform::ScrollBar> Wsc;

    std::unique_ptr<platform::CommandButton> Command3;
    std::unique_ptr<platform::CommandButton> Command4;
    std::unique_ptr<platform::CommandButton> Command5;
    std::unique_ptr<platform::CommonDialog> cd;

    // The size that + and - step; GetSett sets it to the stored size.
    int16_t SizeCounter = 0;
    // The entry last clicked in the font list.
    std::wstring ClickedFont;

    // Fills every control from the settings; the first step that fails ends it.
    void GetSett();
    // Redraws the preview from the controls.
    void explay();
    // Writes the controls into the settings, saves them and rebuilds the clock face. False
    // when they were not saved (the face could not be built with them, or Data.dat could not
    // be written): then nothing has changed and the user was told.
    bool ApplyChanges();

    void chBold_Click();
    void chIt_Click();
    void chLine_Click();
    void lstFonts_Click();
    void Command1_Click();
    void Command2_Click();
    void pcClr_Click();
    void pcBackColor_Click();
    void Check1_Click();
    void pcex_Click();
    void Pic_Click();
    void Xsc_Change();
    void Ysc_Change();
    void Wsc_Change();
    void Hsc_Change();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

protected:
    void createControls() override;
    void onLoad() override;
    void onActivate() override;
    void onUnload() override;

private:
    void sizeStep(int16_t next);
    void chooseColour(platform::PictureBox& box);
};

inline platform::FormInstance<FrmEdit> frmEdit;

}  // namespace editor
