/*
 * Keeps the value in value_ and has the system scroll bar merely display it. A user's action
 * arrives as a reflected scroll message, target turns it into a clamped value, and setValue stores
 * it, shows it and runs onChange. Code that sets a value takes the same last step, but without
 * clamping.
 */
#include "platform/native/scroll_bar.h"

#include "platform/win32/errors.h"

#include <algorithm>

namespace platform {

ScrollBar::ScrollBar(HWND parent, const ScrollBarDesign& d)
    : NativeControl(L"SCROLLBAR", (d.vertical ? SBS_VERT : SBS_HORZ) | WS_TABSTOP, 0, parent,
                    NativeDesign{d.place, L"", defaultControlFont()}),
      min_(d.min),
      max_(d.max),
      smallChange_(d.smallChange),
      largeChange_(d.largeChange),
      value_(std::clamp(d.value, d.min, d.max)) {
    showValue();
}

void ScrollBar::showValue() {
    // The page size is 0 because a larger page would stop the thumb short of max_.
    SCROLLINFO info{sizeof(info), SIF_RANGE | SIF_POS | SIF_PAGE, min_, max_, 0, value_, 0};
    SetScrollInfo(hwnd(), SB_CTL, &info, TRUE);
}

void ScrollBar::setValue(int value) {
    if (value < min_ || value > max_) failInvalidValue(L"Value = " + std::to_wstring(value));
    if (value == value_) return;
    // Stored before the handler runs, so onChange already reads the new value.
    value_ = value;
    showValue();
    if (onChange) onChange();
}

int ScrollBar::target(int request, int thumb) const {
    int next = value_;
    switch (request) {
        case SB_LINEUP: next -= smallChange_; break;
        case SB_LINEDOWN: next += smallChange_; break;
        case SB_PAGEUP: next -= largeChange_; break;
        case SB_PAGEDOWN: next += largeChange_; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: next = thumb; break;
        case SB_TOP: next = min_; break;
        case SB_BOTTOM: next = max_; break;
        // Other requests, such as SB_ENDSCROLL, keep the value, so setValue returns early and
        // onChange does not run.
        default: break;
    }
    // With a value of 95, a maximum of 100 and a large change of 10, page down gives 105, clamped
    // to 100.
    return std::clamp(next, min_, max_);
}

bool ScrollBar::handleReflected(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (message != WM_HSCROLL && message != WM_VSCROLL) return false;
    int thumb = value_;
    const int request = LOWORD(wParam);
    if (request == SB_THUMBTRACK || request == SB_THUMBPOSITION) {
        // The 32-bit track position, not the 16-bit one of the message.
        SCROLLINFO info{sizeof(info), SIF_TRACKPOS};
        GetScrollInfo(hwnd(), SB_CTL, &info);
        thumb = info.nTrackPos;
    }
    const int next = target(request, thumb);
    runEvent([this, next] { setValue(next); });
    result = 0;
    return true;
}

}  // namespace platform
