#pragma once
// A label as a native static control: its caption is read by screen readers and UI automation.
#include "platform/drawn/label.h"
#include "platform/native/native_control.h"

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
