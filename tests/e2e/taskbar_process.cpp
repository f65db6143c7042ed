#include "e2e/taskbar_process.h"

#include "platform/win32/program.h"
#include "support/windows.h"

#include <string>

namespace testing_support {
namespace {

// Begins with a space, so that results can be joined to each other and to the program's name:
// {300, 600, 1000, 660} gives " 300 600 1000 660".
std::wstring numbers(const RECT& r) {
    return L" " + std::to_wstring(r.left) + L" " + std::to_wstring(r.top) + L" " + std::to_wstring(r.right) +
           L" " + std::to_wstring(r.bottom);
}

HWND windowOf(const Process& process, const wchar_t* cls) {
    return testing_support::windowOf(process.pid(), [cls](HWND w) { return windowClass(w) == cls; });
}

// "silent" may stand anywhere; "announce" last.
std::wstring announcing(TaskbarProcess::Announce announce, TaskbarProcess::Events events) {
    return std::wstring(events == TaskbarProcess::Events::Silent ? L" silent" : L"") +
           (announce == TaskbarProcess::Announce::Yes ? L" announce" : L"");
}

}  // namespace

TaskbarProcess::TaskbarProcess(RECT trayPlace, RECT notifyPlace, RECT clockPlace, Announce announce, Events events) {
    run(numbers(trayPlace) + numbers(notifyPlace) + numbers(clockPlace) + announcing(announce, events),
        TaskbarTree::Classic);
}

TaskbarProcess::TaskbarProcess(RECT trayPlace, RECT notifyPlace, Announce announce, Events events) {
    run(L" windows11" + numbers(trayPlace) + numbers(notifyPlace) + announcing(announce, events),
        TaskbarTree::Windows11);
}

TaskbarProcess::TaskbarProcess(const TaskbarLayout& layout, Announce announce, Events events) {
    const std::string name = layout.name;
    run(L" " + std::wstring(name.begin(), name.end()) + announcing(announce, events), layout.tree);
}

void TaskbarProcess::slideTo(LONG top) {
    PostMessageW(tray, RegisterWindowMessageW(L"VesmiraStandInSlide"), static_cast<WPARAM>(top), 0);
}

void TaskbarProcess::run(const std::wstring& arguments, TaskbarTree tree) {
    process_.start(L"\"" + platform::appFolder() + L"\\stand_in_taskbar.exe\"" + arguments);
    pumpUntil([&] {
        tray = windowOf(process_, L"Shell_TrayWnd");
        notify = tray ? FindWindowExW(tray, nullptr, L"TrayNotifyWnd", nullptr) : nullptr;
        clock = notify ? FindWindowExW(notify, nullptr, L"TrayClockWClass", nullptr) : nullptr;
        // The innermost window a tree has decides that it is up. On a timeout the handles keep
        // what the last pass found, and a null one tells the caller.
        switch (tree) {
            case TaskbarTree::Classic: return clock != nullptr;
            case TaskbarTree::Windows11: return notify != nullptr;
            case TaskbarTree::Decoy: return tray != nullptr;
        }
        return false;
    }, kWaitBoundMs);
}

bool TaskbarProcess::remake() {
    // Seen from here, the stand-in is between its old clock and its new one for a moment: the
    // tray is remade once what it had is there anew.
    const bool hadClock = clock != nullptr;
    const HWND old = hadClock ? clock : notify;
    PostMessageW(tray, RegisterWindowMessageW(L"VesmiraStandInRemake"), 0, 0);
    return pumpUntil([&] {
        notify = FindWindowExW(tray, nullptr, L"TrayNotifyWnd", nullptr);
        clock = notify ? FindWindowExW(notify, nullptr, L"TrayClockWClass", nullptr) : nullptr;
        const HWND now = hadClock ? clock : notify;
        // While the old window is gone and the new one not yet made, now is null and the wait goes
        // on.
        return now && now != old && !IsWindow(old);
    }, kWaitBoundMs);
}

bool TaskbarProcess::dropClock() {
    // Kept aside because clock is cleared before the wait; it stays null even when the old window
    // does not go in time.
    const HWND old = clock;
    PostMessageW(tray, RegisterWindowMessageW(L"VesmiraStandInClock"), 0, 0);
    clock = nullptr;
    return pumpUntil([&] { return !IsWindow(old); }, kWaitBoundMs);
}

bool TaskbarProcess::makeClock() {
    PostMessageW(tray, RegisterWindowMessageW(L"VesmiraStandInClock"), 1, 0);
    return pumpUntil([&] { return (clock = FindWindowExW(notify, nullptr, L"TrayClockWClass", nullptr)) != nullptr; },
                     kWaitBoundMs);
}

bool TaskbarProcess::close() {
    PostMessageW(tray, WM_CLOSE, 0, 0);
    return process_.waitForExit(kWaitBoundMs).has_value();
}

OtherProgram::OtherProgram(RECT place, Topmost topmost, Frame frame) {
    // Indexed by Frame's value, so the words must stand in the enum's order: Maximised is 3 and
    // gives " maximised".
    static const wchar_t* const frames[] = {L"", L" captioned", L" framed", L" maximised"};
    process_.start(L"\"" + platform::appFolder() + L"\\other_program.exe\"" + numbers(place) +
                   (topmost == Topmost::Yes ? L" topmost" : L"") + frames[static_cast<int>(frame)]);
    pumpUntil([&] { return (window = windowOf(process_, L"VesmiraTestOtherProgram")) != nullptr; }, kWaitBoundMs);
}

bool OtherProgram::close() {
    PostMessageW(window, WM_CLOSE, 0, 0);
    return process_.waitForExit(kWaitBoundMs).has_value();
}

}  // namespace testing_support
