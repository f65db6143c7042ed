#include "platform/win32/win_event_hook.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

// The system's callback names only the hook: each finds its listener here.
std::vector<WinEventHook*>& listeners() {
    static std::vector<WinEventHook*> hooks;
    return hooks;
}

}  // namespace

WinEventHook::WinEventHook(DWORD process, DWORD first, DWORD last, Handler onEvent) : onEvent_(std::move(onEvent)) {
    // Of one other process, none of this program's can come; and Wine 8 takes the flag to skip
    // the events of the process named (it delivers nothing then).
    const DWORD flags = WINEVENT_OUTOFCONTEXT | (process == 0 ? WINEVENT_SKIPOWNPROCESS : 0);
    hook_ = SetWinEventHook(first, last, nullptr, deliver, process, 0, flags);
    if (hook_) listeners().push_back(this);
}

WinEventHook::~WinEventHook() {
    if (!hook_) return;
    UnhookWinEvent(hook_);
    std::erase(listeners(), this);
}

void CALLBACK WinEventHook::deliver(HWINEVENTHOOK hook, DWORD event, HWND window, LONG object, LONG child, DWORD,
                                    DWORD) {
    const auto& all = listeners();
    const auto it = std::find_if(all.begin(), all.end(), [hook](const WinEventHook* h) { return h->hook_ == hook; });
    if (it != all.end() && (*it)->onEvent_) (*it)->onEvent_(event, window, object, child);
}

}  // namespace platform
