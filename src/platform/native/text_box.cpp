#include "platform/native/text_box.h"

namespace platform {

TextBox::TextBox(HWND parent, const TextBoxDesign& d)
    : NativeControl(L"EDIT",
                    WS_TABSTOP | ES_LEFT | (d.multiLine ? ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN : ES_AUTOHSCROLL),
                    WS_EX_CLIENTEDGE, parent, d) {}

// Tab moves on to the next control, also from a multi-line box, as in a Windows dialog.
LRESULT TextBox::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT code = defaultProcedure(message, wParam, lParam);
    if (message != WM_GETDLGCODE) return code;
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_TAB) code &= ~(DLGC_WANTALLKEYS | DLGC_WANTTAB);
    return code;
}

}  // namespace platform
