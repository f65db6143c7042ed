/*
 * Creates a system push button whose BN_CLICKED notification, reflected by its parent, runs
 * onClick through the shared onCommand.
 */
#include "platform/native/command_button.h"

namespace platform {

CommandButton::CommandButton(HWND parent, const NativeDesign& design)
    : NativeControl(L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, parent, design) {}

bool CommandButton::handleReflected(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    return onCommand(message, wParam, BN_CLICKED, onClick, result);
}

}  // namespace platform
