#include "platform/runtime/taskbar_watch.h"

#include "platform/win32/errors.h"
#include "platform/win32/message_filter.h"

namespace platform {
namespace {
constexpr wchar_t kWatchClass[] = L"VesmiraTaskbarWatch";
// Often enough to rebuild well within a second of the loss.
constexpr unsigned kPollMs = 250;
constexpr wchar_t kSecondaryTaskbarClass[] = L"Shell_SecondaryTrayWnd";
}  // namespace

std::vector<HWND> secondaryTaskbars() {
    std::vector<HWND> bars;
    for (HWND bar = FindWindowExW(nullptr, nullptr, kSecondaryTaskbarClass, nullptr); bar;
         bar = FindWindowExW(nullptr, bar, kSecondaryTaskbarClass, nullptr))
        bars.push_back(bar);
    return bars;
}

TaskbarWatch::TaskbarWatch() : taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated")) {
    // Never shown; not message-only, which broadcasts do not reach.
    createOwn(kWatchClass, WS_POPUP, WS_EX_TOOLWINDOW, nullptr, RECT{});
    // Run as administrator, the program still hears the user's shell.
    allowMessageFromBelow(hwnd(), taskbarCreated_);
    poll_ = std::make_unique<Timer>(*this, TimerDesign{kPollMs, true});
    poll_->onTick = [this] { if (onPoll) onPoll(); };
}

TaskbarWatch::~TaskbarWatch() = default;

LRESULT TaskbarWatch::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == taskbarCreated_ && taskbarCreated_ != 0) {
        runEvent([this] {
            if (onPoll) onPoll();
            if (onTaskbarCreated) onTaskbarCreated();
        });
        return 0;
    }
    return Window::handleMessage(message, wParam, lParam);
}

}  // namespace platform
