/*
 * Wraps the system push button: a reflected click notification runs onClick and counts as handled
 * even when no handler is set.
 */
#include "platform/command_button.h"

#include "platform/errors.h"

namespace platform {

CommandButton::CommandButton(HWND parent, const NativeDesign& design)
    : NativeControl(L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, parent, design) {}

bool CommandButton::handleReflected(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (commandCode(message, wParam) != BN_CLICKED) return false;
    if (onClick) runEvent(onClick);
    result = 0;
    return true;
}

}  // namespace platform
