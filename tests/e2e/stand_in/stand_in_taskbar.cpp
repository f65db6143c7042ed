// A taskbar in a process of its own, as the shell's is: "Shell_TrayWnd" > "TrayNotifyWnd" >
// "TrayClockWClass" at the places given as twelve numbers (left, top, right, bottom of each:
// screen pixels for the taskbar, parent-relative for the others). With "announce" last it then
// tells every top-level window "TaskbarCreated", as the shell does once its taskbar is up. It
// ends when its taskbar window is closed.
#include "support/windows.h"

#include <windows.h>
#include <shellapi.h>

#include <cwchar>

namespace {
constexpr int kNumbers = 12;
}

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv || argc < 1 + kNumbers) return 2;
    LONG n[kNumbers];
    for (int i = 0; i < kNumbers; ++i) n[i] = std::wcstol(argv[1 + i], nullptr, 10);
    const bool announce = argc > 1 + kNumbers && std::wcscmp(argv[1 + kNumbers], L"announce") == 0;
    LocalFree(argv);

    testing_support::StandInTaskbar bar(RECT{n[0], n[1], n[2], n[3]}, RECT{n[4], n[5], n[6], n[7]},
                                        RECT{n[8], n[9], n[10], n[11]});
    if (announce) SendNotifyMessageW(HWND_BROADCAST, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    MSG msg;
    while (IsWindow(bar.tray) && GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
