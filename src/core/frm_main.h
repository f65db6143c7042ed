#pragma once
// The clock face: a borderless form with the picture box the time is drawn on and its timer.
#include "core/face_name.h"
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

    // Names the face after the text it shows at `now` (face_name.h), when that name is a new one.
    void nameFace(const std::wstring& text, const SYSTEMTIME& now);

protected:
    void createControls() override;
    void onLoad() override;

private:
    FaceName name_;
};

inline platform::FormInstance<FrmMain> frmMain;

}  // namespace core
