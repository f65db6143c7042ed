#pragma once
// A label as a native static control: its caption is read by screen readers and UI automation.
#include "platform/label.h"
#include "platform/native_control.h"

namespace platform {

struct StaticLabelDesign : NativeDesign {
    Alignment alignment = Alignment::Left;
};

class StaticLabel : public NativeControl {
public:
    StaticLabel(HWND parent, const StaticLabelDesign& design);

    // Where windowless labels lie.
    bool liesBeneath() const override { return true; }
};

}  // namespace platform
