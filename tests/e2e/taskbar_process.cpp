#include "e2e/taskbar_process.h"

#include "platform/win32/program.h"
#include "support/windows.h"

#include <string>

namespace testing_support {
namespace {

constexpr unsigned kUpTimeout = 10000;
constexpr unsigned kEndTimeout = 10000;

std::wstring numbers(const RECT& r) {
    return L" " + std::to_wstring(r.left) + L" " + std::to_wstring(r.top) + L" " + std::to_wstring(r.right) +
           L" " + std::to_wstring(r.bottom);
}

// The first top-level window of the process with that class.
struct Search {
    DWORD pid;
    const wchar_t* cls;
    HWND found;
};

BOOL CALLBACK findWindow(HWND w, LPARAM p) {
    auto* s = reinterpret_cast<Search*>(p);
    DWORD owner = 0;
    GetWindowThreadProcessId(w, &owner);
    if (owner != s->pid || windowClass(w) != s->cls) return TRUE;
    s->found = w;
    return FALSE;
}

HWND windowOf(const Process& process, const wchar_t* cls) {
    Search s{process.pid(), cls, nullptr};
    EnumWindows(findWindow, reinterpret_cast<LPARAM>(&s));
    return s.found;
}

std::wstring announcing(TaskbarProcess::Announce announce) {
    return announce == TaskbarProcess::Announce::Yes ? L" announce" : L"";
}

}  // namespace

TaskbarProcess::TaskbarProcess(RECT trayPlace, RECT notifyPlace, RECT clockPlace, Announce announce) {
    start(numbers(trayPlace) + numbers(notifyPlace) + numbers(clockPlace) + announcing(announce), true);
}

TaskbarProcess::TaskbarProcess(RECT trayPlace, RECT notifyPlace, Announce announce) {
    start(L" windows11" + numbers(trayPlace) + numbers(notifyPlace) + announcing(announce), false);
}

void TaskbarProcess::start(const std::wstring& arguments, bool withClock) {
    process_.start(L"\"" + platform::appFolder() + L"\\stand_in_taskbar.exe\"" + arguments);
    pumpUntil([&] {
        tray = windowOf(process_, L"Shell_TrayWnd");
        notify = tray ? FindWindowExW(tray, nullptr, L"TrayNotifyWnd", nullptr) : nullptr;
        clock = notify ? FindWindowExW(notify, nullptr, L"TrayClockWClass", nullptr) : nullptr;
        return withClock ? clock != nullptr : notify != nullptr;
    }, kUpTimeout);
}

bool TaskbarProcess::close() {
    PostMessageW(tray, WM_CLOSE, 0, 0);
    return process_.waitForExit(kEndTimeout).has_value();
}

OtherProgram::OtherProgram(RECT place, Topmost topmost) {
    process_.start(L"\"" + platform::appFolder() + L"\\other_program.exe\"" + numbers(place) +
                   (topmost == Topmost::Yes ? L" topmost" : L""));
    pumpUntil([&] { return (window = windowOf(process_, L"VesmiraTestOtherProgram")) != nullptr; }, kUpTimeout);
}

bool OtherProgram::close() {
    PostMessageW(window, WM_CLOSE, 0, 0);
    return process_.waitForExit(kEndTimeout).has_value();
}

}  // namespace testing_support
