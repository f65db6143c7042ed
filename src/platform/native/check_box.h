#pragma once
// A check box: Value 0 unchecked, 1 checked, 2 greyed. A click by the user toggles between
// checked and unchecked (greyed becomes checked); a set from code that changes the Value runs
// Click as well, inside the set.
#include "platform/native/native_control.h"

#include <functional>

namespace platform {

struct CheckBoxDesign : NativeDesign {
    int value = 0;
};

class CheckBox : public NativeControl {
public:
    CheckBox(HWND parent, const CheckBoxDesign& design);

    int value() const;
    // Other values than 0, 1 and 2 are refused.
    void setValue(int value);

    std::function<void()> onClick;

protected:
    bool handleReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

}  // namespace platform
