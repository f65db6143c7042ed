#include "core/taskbar.h"

#include "platform/win32/windows_calls.h"

namespace core {
namespace {

// A taskbar that draws its own clock (Windows 11) has no window to put the face in: the face
// floats over the right end of the notification area, where that clock is drawn. Its place on
// the screen, Left, Top as its load handler set them, becomes its offset from the area's top-right
// corner, as the same values are its offset inside a classic clock: in the pixels of the
// taskbar's resolution, which the floating face takes.
void floatOverClockCorner(platform::Form& form, HWND area) {
    const int left = form.left();
    const int top = form.top();
    form.floatOver(area, [&form, left, top](const RECT& a, SIZE size) {
        const platform::Dpi dpi = form.dpi();
        return POINT{a.right - platform::twipsToPixels(left, dpi) - size.cx, a.top + platform::twipsToPixels(top, dpi)};
    });
}

}  // namespace

void AttachToTaskbar(platform::Form& form, AttachMode mode) {
    namespace win = platform::win;
    HWND host = nullptr;
    switch (mode) {
        case 0: {
            const HWND tray = win::FindWindowA("Shell_TrayWnd");
            const HWND notify = win::FindWindowExA(tray, "TrayNotifyWnd");
            host = win::FindWindowExA(notify, "TrayClockWClass");
            if (!host && tray && notify && !form.floating()) {
                win::SetParent(form.hwnd(), nullptr);
                floatOverClockCorner(form, notify);
                return;
            }
            break;
        }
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
