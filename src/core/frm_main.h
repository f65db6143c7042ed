#pragma once
// The clock face: a borderless form with the picture box the time is drawn on and its timer.
#include "platform/drawn/picture_box.h"
#include "platform/runtime/form.h"
#include "platform/runtime/timer.h"

#include <memory>

namespace core {

class FrmMain : public platform::Form {
public:
    FrmMain();

    std::unique_ptr<platform::PictureBox> Picture1;
    std::unique_ptr<platform::Timer> tmrTime;

    void Picture1_MouseDown(short& button, short& shift, float& x, float& y);
    void tmrTime_Timer();

protected:
    void createControls() override;
    void onLoad() override;
};

inline platform::FormInstance<FrmMain> frmMain;

}  // namespace core
