#include "core/taskbar.h"

#include "core/clock_corner.h"
#include "platform/win32/windows_calls.h"

namespace core {
namespace {

namespace win = platform::win;

struct ClockChain {
    HWND tray = nullptr;
    HWND notify = nullptr;
    HWND clock = nullptr;
};

// Other programs (other shells and bars, Wine's explorer) make windows of the taskbar's class
// too: the taskbar is the first, in z-order, that has a notification area.
ClockChain findClockChain() {
    for (HWND tray = win::FindWindowExA(nullptr, nullptr, "Shell_TrayWnd"); tray;
         tray = win::FindWindowExA(nullptr, tray, "Shell_TrayWnd"))
        if (HWND notify = win::FindWindowExA(tray, "TrayNotifyWnd"))
            return {tray, notify, win::FindWindowExA(notify, "TrayClockWClass")};
    return {};
}

}  // namespace

// A taskbar that draws its own clock (Windows 11) has no window to put the face in: the face
// floats over the clock's corner of the bar. Its place on the screen, Left, Top as its load handler
// set them, becomes its offset from that corner, as the same values are its offset inside a classic
// clock: in the pixels of the taskbar's resolution, which the floating face takes. A notification
// area's own rectangle says nothing reliable there (it may be empty, or start too high). A mirrored
// bar (right-to-left Windows) has its clock at its left end.
void FloatOverClockCorner(platform::Form& form, HWND tray, HWND anchor) {
    const int left = form.left();
    const int top = form.top();
    form.floatOver(anchor, [&form, tray, left, top](const RECT& taskbar, SIZE size) {
        RECT start{};
        win::GetWindowRect(win::FindWindowExA(tray, "Start"), start);
        const bool mirrored = (win::GetWindowLongW(tray, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
        const platform::Dpi dpi = form.dpi();
        const POINT offset{platform::twipsToPixels(left, dpi), platform::twipsToPixels(top, dpi)};
        return faceAtClockCorner(clockCorner(taskbar, start, dpi, mirrored), offset, size, mirrored);
    });
}

bool ClockMadeSinceFloating(const platform::Form& face, const char* clockClass) {
    return face.floating() && win::FindWindowExA(face.floatingOver(), clockClass) != nullptr;
}

bool AttachToFoundTaskbar(platform::Form& form) {
    const ClockChain chain = findClockChain();
    if (!chain.notify) return false;
    if (chain.clock) {
        // Floated over an area found before its clock window was made.
        form.stopFloating();
        win::SetParent(form.hwnd(), chain.clock);
        // At the host's resolution from now on.
        form.followAnchor();
    } else if (!form.floating()) {
        win::SetParent(form.hwnd(), nullptr);
        FloatOverClockCorner(form, chain.tray, chain.notify);
    }
    return true;
}

void AttachToTaskbar(platform::Form& form, AttachMode mode) {
    HWND host = nullptr;
    switch (mode) {
        case 0:
            if (AttachToFoundTaskbar(form)) return;
            // No taskbar has a notification area: the chain looked up as always, among the
            // top-level windows where it breaks off.
            host = win::FindWindowExA(win::FindWindowExA(win::FindWindowA("Shell_TrayWnd"), "TrayNotifyWnd"),
                                      "TrayClockWClass");
            break;
        case 1:
            host = win::FindWindowExA(win::FindWindowA("Shell_TrayWnd"), "TrayNotifyWnd");
            break;
        case 2:
            host = win::FindWindowA("Shell_TrayWnd");
            break;
        default:
            return;
    }
    win::SetParent(form.hwnd(), host);
    // At the host's resolution from now on.
    form.followAnchor();
}

}  // namespace core
