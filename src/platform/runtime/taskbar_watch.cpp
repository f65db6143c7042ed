#include "platform/runtime/taskbar_watch.h"

#include "platform/win32/dpi.h"
#include "platform/win32/errors.h"
#include "platform/win32/message_filter.h"

#include <algorithm>
#include <array>
#include <cwchar>
#include <iterator>

namespace platform {
namespace {
constexpr wchar_t kWatchClass[] = L"VesmiraTaskbarWatch";
// Often enough to rebuild well within a second of the loss, where nothing tells of it.
constexpr unsigned kUnheardPollMs = 250;
// Only for what no event tells, once the shell tells of its windows.
constexpr unsigned kHeardPollMs = 1000;
// A shell that comes without announcing itself is listened to within this on the poll: its events
// only hurry what the poll does anyway, and finding the taskbars is a call to the system's server
// under Wine for each one found and one more.
constexpr std::chrono::milliseconds kPolledListenMs{kHeardPollMs};
constexpr UINT kLookNow = WM_APP + 1;
constexpr wchar_t kTaskbarClass[] = L"Shell_TrayWnd";
constexpr wchar_t kSecondaryTaskbarClass[] = L"Shell_SecondaryTrayWnd";
// The windows of a taskbar a face lives in, floats over or is placed by.
constexpr std::array<const wchar_t*, 6> kFollowedClasses{kTaskbarClass, kSecondaryTaskbarClass, L"TrayNotifyWnd",
                                                        L"TrayClockWClass", L"ClockButton", L"Start"};
constexpr UINT kPowerResumeAutomatic = 0x12;  // PBT_APMRESUMEAUTOMATIC
constexpr UINT kPowerResumeSuspend = 0x07;    // PBT_APMRESUMESUSPEND

std::vector<HWND> topLevelOfClass(const wchar_t* cls) {
    std::vector<HWND> found;
    for (HWND w = FindWindowExW(nullptr, nullptr, cls, nullptr); w; w = FindWindowExW(nullptr, w, cls, nullptr))
        found.push_back(w);
    return found;
}

bool followedClass(HWND w) {
    wchar_t name[32] = {};
    if (!GetClassNameW(w, name, static_cast<int>(std::size(name)))) return false;
    return std::any_of(kFollowedClasses.begin(), kFollowedClasses.end(),
                       [&](const wchar_t* cls) { return std::wcscmp(name, cls) == 0; });
}

BOOL CALLBACK collectFollowed(HWND w, LPARAM out) {
    if (followedClass(w)) reinterpret_cast<std::vector<HWND>*>(out)->push_back(w);
    return TRUE;
}

bool aboutTheWindowItself(LONG object, LONG child) { return object == OBJID_WINDOW && child == CHILDID_SELF; }

}  // namespace

std::vector<HWND> secondaryTaskbars() { return topLevelOfClass(kSecondaryTaskbarClass); }

TaskbarWatch::TaskbarWatch() : taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated")) {
    // Never shown; not message-only, which broadcasts do not reach.
    createOwn(kWatchClass, WS_POPUP, WS_EX_TOOLWINDOW, nullptr, RECT{});
    // Run as administrator, the program still hears the user's shell.
    allowMessageFromBelow(hwnd(), taskbarCreated_);
    poll_ = std::make_unique<Timer>(*this, TimerDesign{kUnheardPollMs, true, kUnheardPollMs});
    poll_->onTick = [this] { look(true); };
    // Any program's window coming to the front may cover a floating face, or leave full screen.
    foreground_ = std::make_unique<WinEventHook>(0, EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND,
                                                 [this](DWORD e, HWND w, LONG o, LONG c) { heard(e, w, o, c, false); });
    listenToShell();
}

TaskbarWatch::~TaskbarWatch() = default;

void TaskbarWatch::look(bool polled) {
    if (onPoll) onPoll();
    const auto now = std::chrono::steady_clock::now();
    if (polled && now < listenedAt_ + kPolledListenMs) return;
    listenedAt_ = now;
    listenToShell();
}

// The hooks follow the taskbars' processes: a new taskbar may be another shell's.
void TaskbarWatch::listenToShell() {
    std::vector<HWND> bars = topLevelOfClass(kTaskbarClass);
    const std::vector<HWND> secondary = secondaryTaskbars();
    bars.insert(bars.end(), secondary.begin(), secondary.end());
    if (bars == bars_) return;
    bars_ = bars;
    std::vector<DWORD> processes;
    for (HWND bar : bars) {
        DWORD process = 0;
        GetWindowThreadProcessId(bar, &process);
        // A taskbar of this program's own (a test's stand-in) tells it nothing it does not know.
        if (process && process != GetCurrentProcessId() && std::find(processes.begin(), processes.end(), process) == processes.end())
            processes.push_back(process);
    }
    shellHooks_.clear();
    const auto onEvent = [this](DWORD e, HWND w, LONG o, LONG c) { heard(e, w, o, c, true); };
    for (DWORD process : processes) {
        shellHooks_.push_back(std::make_unique<WinEventHook>(process, EVENT_OBJECT_CREATE, EVENT_OBJECT_REORDER, onEvent));
        shellHooks_.push_back(std::make_unique<WinEventHook>(process, EVENT_OBJECT_LOCATIONCHANGE,
                                                             EVENT_OBJECT_LOCATIONCHANGE, onEvent));
    }
    followed_.clear();
    for (HWND bar : bars) {
        followed_.push_back(bar);
        EnumChildWindows(bar, collectFollowed, reinterpret_cast<LPARAM>(&followed_));
    }
    // A new shell is not known to tell of its windows until it does.
    poll_->setInterval(kUnheardPollMs);
    poll_->setMayWait(kUnheardPollMs);
}

bool TaskbarWatch::concerns(HWND window) {
    if (std::find(followed_.begin(), followed_.end(), window) != followed_.end()) return true;
    if (!followedClass(window)) return false;
    followed_.push_back(window);
    return true;
}

// Called from the loop's wait for a message: only noted here, looked at in the next message.
void TaskbarWatch::heard(DWORD event, HWND window, LONG object, LONG child, bool fromShell) {
    bool relevant = false;
    switch (event) {
        case EVENT_SYSTEM_FOREGROUND:
            relevant = true;
            break;
        case EVENT_OBJECT_REORDER:
            // Of the top-level windows' order the desktop is the container.
            relevant = window == GetDesktopWindow() || concerns(window);
            break;
        case EVENT_OBJECT_DESTROY:
        case EVENT_OBJECT_HIDE:
            relevant = aboutTheWindowItself(object, child) &&
                       std::find(followed_.begin(), followed_.end(), window) != followed_.end();
            break;
        case EVENT_OBJECT_CREATE:
        case EVENT_OBJECT_SHOW:
        case EVENT_OBJECT_LOCATIONCHANGE:
            relevant = aboutTheWindowItself(object, child) && concerns(window);
            break;
        default:
            break;
    }
    if (!relevant) return;
    if (fromShell && poll_->interval() != kHeardPollMs) {
        poll_->setInterval(kHeardPollMs);
        poll_->setMayWait(kHeardPollMs);
    }
    lookSoon();
}

void TaskbarWatch::lookSoon() {
    if (lookPosted_) return;
    lookPosted_ = PostMessageW(hwnd(), kLookNow, 0, 0) != FALSE;
}

LRESULT TaskbarWatch::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == taskbarCreated_ && taskbarCreated_ != 0) {
        runEvent([this] {
            look();
            if (onTaskbarCreated) onTaskbarCreated();
        });
        return 0;
    }
    switch (message) {
        case kLookNow:
            lookPosted_ = false;
            runEvent([this] { look(); });
            return 0;
        case WM_DISPLAYCHANGE:
        case WM_SETTINGCHANGE:
            screenMayHaveChanged();
            runEvent([this] { look(); });
            break;
        case WM_POWERBROADCAST:
            if (wParam == kPowerResumeAutomatic || wParam == kPowerResumeSuspend) runEvent([this] { look(); });
            break;
        default:
            break;
    }
    return Window::handleMessage(message, wParam, lParam);
}

}  // namespace platform
