#include "platform/runtime/floating.h"

#include "platform/runtime/form.h"
#include "platform/win32/dpi.h"

namespace platform {
namespace {

constexpr UINT kRestack = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

DWORD processOf(HWND w) {
    DWORD process = 0;
    GetWindowThreadProcessId(w, &process);
    return process;
}

// The foreground window belongs to another program (neither this one nor the anchor's, whose
// desktop window covers the monitor too) and covers the whole monitor `form` is on. A maximised
// window covers it too where the taskbar hides itself: as the shell does, a window that is zoomed
// or has a caption or a sizing frame is no full-screen one.
bool fullScreenOfAnotherProgram(HWND front, HWND form, DWORD anchorProcess) {
    // Nothing else active: the desktop (Wine's explorer makes it the foreground window then).
    if (!front || front == GetShellWindow() || front == GetDesktopWindow()) return false;
    const LONG style = GetWindowLongW(front, GWL_STYLE);
    if (IsZoomed(front) || (style & WS_CAPTION) == WS_CAPTION || (style & WS_THICKFRAME)) return false;
    const DWORD process = processOf(front);
    if (process == GetCurrentProcessId() || process == anchorProcess) return false;
    MONITORINFO monitor{sizeof(monitor)};
    RECT r{};
    if (!GetMonitorInfoW(MonitorFromWindow(form, MONITOR_DEFAULTTONEAREST), &monitor) || !GetWindowRect(front, &r))
        return false;
    const RECT& m = monitor.rcMonitor;
    return r.left <= m.left && r.top <= m.top && r.right >= m.right && r.bottom >= m.bottom;
}

}  // namespace

FloatingPlace::FloatingPlace(Form& form, HWND anchor, Placement place)
    : form_(form), anchor_(anchor), anchorWindow_(GetAncestor(anchor, GA_ROOT)),
      anchorProcess_(processOf(anchor)), place_(std::move(place)) {
    raise();
    follow();
}

bool FloatingPlace::follow() {
    RECT window{};
    if (!IsWindow(anchor_) || !GetWindowRect(anchorWindow_, &window)) return false;
    // The form is at the resolution of the window it floats over: one look a poll.
    // (Laid out again, the form is placed again.)
    if (const Dpi dpi = windowDpi(anchorWindow_); dpi != form_.dpi()) form_.followDpi(dpi);
    if (!EqualRect(&window, &placedFor_)) {
        placedFor_ = window;
        RECT own{};
        GetWindowRect(form_.hwnd(), &own);
        const POINT at = place_(window, SIZE{own.right - own.left, own.bottom - own.top});
        SetWindowPos(form_.hwnd(), nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    const HWND front = GetForegroundWindow();
    const bool newFront = front != front_;
    const bool wasBeneath = beneath_;
    // A full-screen window may leave full screen and stay in front (a video player's Esc).
    if (newFront || beneath_) {
        front_ = front;
        beneath_ = fullScreenOfAnotherProgram(front, form_.hwnd(), anchorProcess_);
    }
    if (beneath_) {
        // Placed after a window that is not topmost, the form stops being topmost itself.
        if (newFront) SetWindowPos(form_.hwnd(), front, 0, 0, 0, 0, kRestack);
    } else if (wasBeneath || anchorAbove()) {
        // The anchor's window comes in front when activated (clicked again, with no change of
        // foreground), and without activation when the shell gives it its topmost style back.
        raise();
    }
    return true;
}

void FloatingPlace::placeAgain() {
    placedFor_ = RECT{};
    follow();
}

// Only the windows above the form are looked at: none, or a few, while it is in front.
bool FloatingPlace::anchorAbove() const {
    for (HWND w = GetWindow(form_.hwnd(), GW_HWNDPREV); w; w = GetWindow(w, GW_HWNDPREV))
        if (w == anchorWindow_) return true;
    return false;
}

void FloatingPlace::raise() { SetWindowPos(form_.hwnd(), HWND_TOPMOST, 0, 0, 0, 0, kRestack); }

}  // namespace platform
