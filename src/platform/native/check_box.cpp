/*
 * Wraps a three-state button whose value lives in the window itself and is read and written by
 * messages. User clicks and sets from code both pass through setValue, which runs onClick.
 */
#include "platform/native/check_box.h"

#include "platform/win32/errors.h"

namespace platform {

CheckBox::CheckBox(HWND parent, const CheckBoxDesign& design)
    : NativeControl(L"BUTTON", BS_3STATE | WS_TABSTOP, 0, parent, design) {
    setValue(design.value);
}

int CheckBox::value() const { return static_cast<int>(SendMessageW(hwnd(), BM_GETCHECK, 0, 0)); }

void CheckBox::setValue(int value) {
    if (value < BST_UNCHECKED || value > BST_INDETERMINATE) failInvalidValue(L"Value = " + std::to_wstring(value));
    // An unchanged value stops here, so onClick runs only for a change.
    if (value == this->value()) return;
    SendMessageW(hwnd(), BM_SETCHECK, static_cast<WPARAM>(value), 0);
    if (onClick) onClick();
}

bool CheckBox::handleReflected(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    // The three-state style leaves the toggling to us.
    return onCommand(message, wParam, BN_CLICKED,
                     [this] { setValue(value() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED); }, result);
}

}  // namespace platform
