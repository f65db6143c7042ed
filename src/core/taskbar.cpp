#include "core/taskbar.h"

#include "platform/windows_calls.h"

namespace core {

void AttachToTaskbar(platform::Form& form, AttachMode mode) {
    namespace win = platform::win;
    HWND host = nullptr;
    switch (mode) {
        case 0:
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
}

}  // namespace core
