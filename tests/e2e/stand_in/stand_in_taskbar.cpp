// A taskbar in a process of its own, as the shell's is. The classic one, "Shell_TrayWnd" >
// "TrayNotifyWnd" > "TrayClockWClass", at the places given as twelve numbers (left, top, right,
// bottom of each: screen pixels for the taskbar, parent-relative for the others); with
// "windows11" first, Windows 11's, which has no clock window, at the places of the taskbar and its
// notification area given as eight numbers. With "announce" last it then tells every top-level
// window "TaskbarCreated", as the shell does once its taskbar is up. It ends when its taskbar
// window is closed. With "secondary" first it is a secondary taskbar instead (secondary_taskbar.h).
#include "e2e/stand_in/secondary_taskbar.h"
#include "support/windows.h"

#include <windows.h>
#include <shellapi.h>

#include <cwchar>
#include <memory>

namespace {
constexpr int kClassicNumbers = 12;
constexpr int kWindows11Numbers = 8;
}

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv) return 2;
    if (argc > 1 && std::wcscmp(argv[1], L"secondary") == 0) {
        const int code = testing_support::runSecondaryTaskbar(argc - 2, argv + 2);
        LocalFree(argv);
        return code;
    }
    const bool windows11 = argc > 1 && std::wcscmp(argv[1], L"windows11") == 0;
    const int first = windows11 ? 2 : 1;
    const int count = windows11 ? kWindows11Numbers : kClassicNumbers;
    if (argc < first + count) return 2;
    LONG n[kClassicNumbers] = {};
    for (int i = 0; i < count; ++i) n[i] = std::wcstol(argv[first + i], nullptr, 10);
    const bool announce = argc > first + count && std::wcscmp(argv[first + count], L"announce") == 0;
    LocalFree(argv);

    const RECT tray{n[0], n[1], n[2], n[3]};
    const RECT notify{n[4], n[5], n[6], n[7]};
    auto bar = windows11 ? std::make_unique<testing_support::StandInTaskbar>(tray, notify)
                         : std::make_unique<testing_support::StandInTaskbar>(tray, notify, RECT{n[8], n[9], n[10], n[11]});
    if (announce) SendNotifyMessageW(HWND_BROADCAST, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    MSG msg;
    while (IsWindow(bar->tray) && GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
