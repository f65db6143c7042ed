#include "platform/native/static_label.h"

namespace platform {
namespace {
DWORD alignmentStyle(Alignment a) {
    switch (a) {
        case Alignment::Right: return SS_RIGHT;
        case Alignment::Center: return SS_CENTER;
        default: return SS_LEFT;
    }
}
}  // namespace

StaticLabel::StaticLabel(HWND parent, const StaticLabelDesign& d)
    : NativeControl(L"STATIC", SS_NOPREFIX | alignmentStyle(d.alignment), 0, parent, d) {
    // The class draws through its parent's clipping, over its siblings; without that, its own
    // clipping keeps it beneath those above it.
    SetClassLongPtrW(hwnd(), GCL_STYLE, GetClassLongPtrW(hwnd(), GCL_STYLE) & ~CS_PARENTDC);
}

}  // namespace platform
