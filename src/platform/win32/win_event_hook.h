#pragma once
// One listener of the system's window events, out of context: nothing of the program goes into
// the other process, and the events reach it from its own thread's message loop. Unhooked when
// destroyed.
#include <windows.h>

#include <functional>

namespace platform {

class WinEventHook {
public:
    using Handler = std::function<void(DWORD event, HWND window, LONG object, LONG child)>;

    // Events `first` to `last` of the windows of `process` (another program's), or of every
    // process but this one (0).
    WinEventHook(DWORD process, DWORD first, DWORD last, Handler onEvent);
    ~WinEventHook();
    WinEventHook(const WinEventHook&) = delete;
    WinEventHook& operator=(const WinEventHook&) = delete;

    bool hooked() const { return hook_ != nullptr; }

private:
    static void CALLBACK deliver(HWINEVENTHOOK hook, DWORD event, HWND window, LONG object, LONG child, DWORD thread,
                                 DWORD time);

    HWINEVENTHOOK hook_ = nullptr;
    Handler onEvent_;
};

}  // namespace platform
