#pragma once
// A label as a native static control: its caption is read by screen readers and UI automation.
#include "platform/native_control.h"

namespace platform {

enum class Alignment { Left = 0, Right = 1, Center = 2 };

struct StaticLabelDesign : NativeDesign {
    Alignment alignment = Alignment::Left;
};

class StaticLabel : public NativeControl {
public:
    StaticLabel(HWND parent, const StaticLabelDesign& design);
};

}  // namespace platform
