#pragma once
// The About box: the product name in large letters, the program's picture and a short text, on
// a captionless frame. It has no title bar; only a click on its text closes it.
#include "platform/drawn/image_view.h"
#include "platform/drawn/label.h"
#include "platform/native/frame.h"
#include "platform/runtime/form.h"

#include <memory>

namespace menu {

class FrmAbout : public platform::Form {
public:
    FrmAbout();

    std::unique_ptr<platform::Frame> Frame1;
    std::unique_ptr<platform::Label> lblProductName;
    std::unique_ptr<platform::ImageView> Image1;
    std::unique_ptr<platform::Label> lblAbout;

    void lblAbout_Click();

protected:
    void createControls() override;
};

inline platform::FormInstance<FrmAbout> frmAbout;

}  // namespace menu
