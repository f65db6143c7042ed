#include "e2e/taskbar_process.h"

#include "platform/app.h"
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

struct Search {
    DWORD pid;
    HWND found;
};

BOOL CALLBACK findTray(HWND w, LPARAM p) {
    auto* s = reinterpret_cast<Search*>(p);
    wchar_t cls[64] = {};
    GetClassNameW(w, cls, 64);
    DWORD owner = 0;
    GetWindowThreadProcessId(w, &owner);
    if (owner != s->pid || std::wstring(cls) != L"Shell_TrayWnd") return TRUE;
    s->found = w;
    return FALSE;
}

}  // namespace

TaskbarProcess::TaskbarProcess(RECT trayPlace, RECT notifyPlace, RECT clockPlace, Announce announce) {
    process_.start(L"\"" + platform::appFolder() + L"\\stand_in_taskbar.exe\"" + numbers(trayPlace) +
                   numbers(notifyPlace) + numbers(clockPlace) + (announce == Announce::Yes ? L" announce" : L""));
    pumpUntil([&] {
        Search s{process_.pid(), nullptr};
        EnumWindows(findTray, reinterpret_cast<LPARAM>(&s));
        tray = s.found;
        notify = tray ? FindWindowExW(tray, nullptr, L"TrayNotifyWnd", nullptr) : nullptr;
        clock = notify ? FindWindowExW(notify, nullptr, L"TrayClockWClass", nullptr) : nullptr;
        return clock != nullptr;
    }, kUpTimeout);
}

bool TaskbarProcess::close() {
    PostMessageW(tray, WM_CLOSE, 0, 0);
    return process_.waitForExit(kEndTimeout).has_value();
}

}  // namespace testing_support
