#pragma once
// A push button: Click when the user presses it, by mouse, Space or Enter.
#include "platform/native/native_control.h"

#include <functional>

namespace platform {

class CommandButton : public NativeControl {
public:
    CommandButton(HWND parent, const NativeDesign& design);

    std::function<void()> onClick;

protected:
    bool handleReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

}  // namespace platform
