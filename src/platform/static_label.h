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
};

// Puts the labels inside `root` beneath the other controls of their containers, where windowless
// labels lie: a box or a bar that a design lets overlap a label shows whole.
void lowerStaticLabels(HWND root);

}  // namespace platform
