#include "core/taskbar.h"

#include "platform/win32/windows_calls.h"

namespace core {
namespace {

// A taskbar that draws its own clock (Windows 11) has no window to put the face in: the face
// floats over the right end of the notification area, where that clock is drawn. Its place on
// the screen, Left, Top as its load handler set them, becomes its offset from the area's top-right
// corner, as the same values are its offset inside a classic clock.
void floatOverClockCorner(platform::Form& form, HWND area) {
    RECT placed{};
    platform::win::GetWindowRect(form.hwnd(), placed);
    const POINT offset{placed.left, placed.top};
    form.floatOver(area, [offset](const RECT& a, SIZE size) {
        return POINT{a.right - offset.x - size.cx, a.top + offset.y};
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
}

}  // namespace core
