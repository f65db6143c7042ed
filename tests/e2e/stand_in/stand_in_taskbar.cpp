// A taskbar in a process of its own, as the shell's is. Given a layout's name first
// (taskbar_layouts.h), a real system's taskbar. Else the classic one, "Shell_TrayWnd" >
// "TrayNotifyWnd" > "TrayClockWClass", at the places given as twelve numbers (left, top, right,
// bottom of each: screen pixels for the taskbar, parent-relative for the others); with "windows11"
// first, Windows 11's, which has no clock window, at the places of the taskbar and its
// notification area given as eight numbers. With "announce" last it then tells every top-level
// window "TaskbarCreated", as the shell does once its taskbar is up. The message
// "VesmiraStandInRemake" posted to its taskbar window makes it destroy its clock window (with no
// clock window, its notification area) and make it anew, and say nothing; "VesmiraStandInClock"
// with 0 destroys its clock window alone, with 1 makes it (again). It ends when its
// taskbar window is closed. With "secondary" first it is a secondary taskbar instead
// (secondary_taskbar.h). It tells listeners of window events what happens to its windows
// (announcer.h), unless "silent" is among the arguments; its taskbar slides when told to.
#include "e2e/stand_in/announcer.h"
#include "e2e/stand_in/secondary_taskbar.h"
#include "support/windows.h"

#include <windows.h>
#include <shellapi.h>

#include <cwchar>
#include <memory>
#include <string>

namespace {
constexpr int kClassicNumbers = 12;
constexpr int kWindows11Numbers = 8;

std::string narrow(const wchar_t* text) {
    std::string s;
    for (; *text; ++text) s += static_cast<char>(*text);
    return s;
}

// The taskbar the arguments after the program's name give; null when they give none.
std::unique_ptr<testing_support::StandInTaskbar> taskbarOf(int argc, LPWSTR* argv, bool& announce) {
    using testing_support::StandInTaskbar;
    if (argc < 2) return nullptr;
    if (const auto* layout = testing_support::taskbarLayout(narrow(argv[1]))) {
        announce = argc > 2 && std::wcscmp(argv[2], L"announce") == 0;
        return std::make_unique<StandInTaskbar>(*layout);
    }
    const bool windows11 = std::wcscmp(argv[1], L"windows11") == 0;
    const int first = windows11 ? 2 : 1;
    const int count = windows11 ? kWindows11Numbers : kClassicNumbers;
    if (argc < first + count) return nullptr;
    LONG n[kClassicNumbers] = {};
    for (int i = 0; i < count; ++i) n[i] = std::wcstol(argv[first + i], nullptr, 10);
    announce = argc > first + count && std::wcscmp(argv[first + count], L"announce") == 0;
    const RECT tray{n[0], n[1], n[2], n[3]};
    const RECT notify{n[4], n[5], n[6], n[7]};
    return windows11 ? std::make_unique<StandInTaskbar>(tray, notify)
                     : std::make_unique<StandInTaskbar>(tray, notify, RECT{n[8], n[9], n[10], n[11]});
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv) return 2;
    std::unique_ptr<testing_support::Announcer> announcer;
    if (!testing_support::takeSilentArgument(argc, argv)) announcer = std::make_unique<testing_support::Announcer>();
    if (argc > 1 && std::wcscmp(argv[1], L"secondary") == 0) {
        const int code = testing_support::runSecondaryTaskbar(argc - 2, argv + 2);
        LocalFree(argv);
        return code;
    }
    bool announce = false;
    const auto bar = taskbarOf(argc, argv, announce);
    LocalFree(argv);
    if (!bar) return 2;
    if (announce) SendNotifyMessageW(HWND_BROADCAST, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    const UINT remake = RegisterWindowMessageW(L"VesmiraStandInRemake");
    const UINT clock = RegisterWindowMessageW(L"VesmiraStandInClock");
    testing_support::Slider slider(bar->tray);
    MSG msg;
    while (IsWindow(bar->tray) && GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (slider.take(msg)) continue;
        if (msg.message == remake && msg.hwnd == bar->tray) bar->remake();
        if (msg.message == clock && msg.hwnd == bar->tray) {
            if (msg.wParam) bar->makeClock();
            else bar->dropClock();
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
