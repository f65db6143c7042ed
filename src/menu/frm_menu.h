#pragma once
// The popup menu: the product name, today's date and the Options, About and Exit buttons. It
// opens above and to the left of the pointer (below it or to its right where the monitor leaves
// no room), and unloads itself once the pointer leaves it sideways or beyond its side away from
// the pointer, also while it is loaded but hidden.
#include "controls/ds_button.h"
#include "platform/drawn/image_view.h"
#include "platform/drawn/label.h"
#include "platform/drawn/line.h"
#include "platform/drawn/picture_box.h"
#include "platform/drawn/shape.h"
#include "platform/runtime/form.h"
#include "platform/runtime/timer.h"

#include <functional>
#include <memory>

namespace menu {

class FrmMenu : public platform::Form {
public:
    FrmMenu();

    std::unique_ptr<platform::PictureBox> Picture1;
    std::unique_ptr<platform::Label> Label1;
    std::unique_ptr<platform::Shape> Shape1;
    std::unique_ptr<platform::Shape> Shape2;
    std::unique_ptr<platform::Line> Line4;
    std::unique_ptr<platform::Line> Line5;
    std::unique_ptr<platform::Line> Line1;
    std::unique_ptr<platform::Line> Line2;
    std::unique_ptr<platform::ImageView> Image1;
    std::unique_ptr<platform::ImageView> Image2;
    std::unique_ptr<platform::ImageView> Image3;
    std::unique_ptr<platform::ImageView> Image4;
    std::unique_ptr<platform::Label> lblDat;
    std::unique_ptr<platform::Label> lblDate;
    std::unique_ptr<controls::dsButton> oxSett;
    std::unique_ptr<controls::dsButton> oxAbout;
    std::unique_ptr<controls::dsButton> oxExit;
    std::unique_ptr<platform::Timer> tmr;
    std::unique_ptr<platform::Timer> tmrDate;

    // Shows the menu above and to the left of the pointer (or where the monitor leaves room for
    // it), with today's date.
    void showAtPointer();

    void tmr_Timer();
    void tmrDate_Timer();
    void oxSett_Click();
    void oxAbout_Click();
    void oxExit_Click();

protected:
    void createControls() override;
    void onLoad() override;
    void onUnload() override;
    POINT placeAtNewDpi(const RECT& suggested, SIZE size) override;

private:
    void placeAtPointer();
    void showToday();
    void createDrawnParts();
    void createButtons();

    POINT placedFor_{};  // the pointer the menu was placed by
    // Opened below the pointer: the pointer's side is then above it.
    bool below_ = false;
};

inline platform::FormInstance<FrmMenu> frmMenu;

// Shows the skin editor for Options; the editor sets it.
inline std::function<void()> showEditor;

}  // namespace menu
