/*
 * Places child controls in pixels, shows and enables them, and turns Win32 key state into event
 * codes. A place given in twips is remembered and converted again when the resolution changes,
 * while a place given in pixels clears that memory. Showing or hiding a control also notifies the
 * timers.
 */
#include "platform/runtime/control.h"

#include "platform/runtime/timer.h"

namespace platform {

RECT Control::place() const {
    RECT r{};
    GetWindowRect(hwnd(), &r);
    // The RECT is passed as two POINTs, so both corners go from screen to parent client
    // coordinates.
    MapWindowPoints(HWND_DESKTOP, GetParent(hwnd()), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

void Control::move(int left, int top, int width, int height) {
    // Without this, the next resolution change would put the control back at its old twips place.
    twips_.reset();
    SetWindowPos(hwnd(), nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Control::move(const TwipsRect& place) {
    twips_ = place;
    const RECT r = toPixels(place, dpi());
    SetWindowPos(hwnd(), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT Control::designPlace(HWND parent, const TwipsRect& place) {
    twips_ = place;
    // Takes the parent's resolution, so the control needs no window of its own yet.
    return toPixels(place, dpiOf(parent));
}

void Control::onDpiChanged() {
    if (twips_) move(*twips_);
}

int Control::widthPixels() const { const RECT r = place(); return r.right - r.left; }
int Control::heightPixels() const { const RECT r = place(); return r.bottom - r.top; }

bool Control::enabled() const { return IsWindowEnabled(hwnd()) != FALSE; }
void Control::setEnabled(bool enabled) { EnableWindow(hwnd(), enabled); }
// Reads the control's own style bit, so it stays true while a parent is hidden.
bool Control::visible() const { return (GetWindowLongW(hwnd(), GWL_STYLE) & WS_VISIBLE) != 0; }
void Control::setVisible(bool visible) {
    ShowWindow(hwnd(), visible ? SW_SHOWNA : SW_HIDE);
    Timer::visibilityChanged();
}

namespace {
BOOL CALLBACK lowerOne(HWND w, LPARAM) {
    if (auto* control = dynamic_cast<Control*>(Window::fromHandle(w)); control && control->liesBeneath())
        SetWindowPos(w, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return TRUE;
}
}  // namespace

void lowerControlsThatLieBeneath(HWND root) { EnumChildWindows(root, lowerOne, 0); }

int mouseButtonsOf(WPARAM keyState) {
    return ((keyState & MK_LBUTTON) ? kLeftButton : 0) | ((keyState & MK_RBUTTON) ? kRightButton : 0) |
           ((keyState & MK_MBUTTON) ? kMiddleButton : 0);
}

int shiftStateOf(WPARAM keyState) {
    // Mouse messages carry no Alt bit, so Alt is asked for separately: Ctrl+Alt gives 2 | 4 = 6.
    return ((keyState & MK_SHIFT) ? 1 : 0) | ((keyState & MK_CONTROL) ? 2 : 0) |
           ((GetKeyState(VK_MENU) < 0) ? 4 : 0);
}

int shiftStateNow() {
    return ((GetKeyState(VK_SHIFT) < 0) ? 1 : 0) | ((GetKeyState(VK_CONTROL) < 0) ? 2 : 0) |
           ((GetKeyState(VK_MENU) < 0) ? 4 : 0);
}

}  // namespace platform
