/*
 * Creates a native EDIT control that either wraps lines and accepts Enter, or scrolls sideways on
 * one line.
 */
#include "platform/text_box.h"

namespace platform {

TextBox::TextBox(HWND parent, const TextBoxDesign& d)
    : NativeControl(L"EDIT",
                    WS_TABSTOP | ES_LEFT | (d.multiLine ? ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN : ES_AUTOHSCROLL),
                    WS_EX_CLIENTEDGE, parent, d) {}

}  // namespace platform
