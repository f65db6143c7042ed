#include "e2e/stand_in/announcer.h"

#include <algorithm>
#include <cwchar>

namespace testing_support {
namespace {

constexpr int kSlideStepPixels = 4;
constexpr UINT kSlideStepMs = 10;

void announce(DWORD event, HWND w, LONG object = OBJID_WINDOW) { NotifyWinEvent(event, w, object, CHILDID_SELF); }

LRESULT CALLBACK afterEachMessage(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION) {
        const auto& m = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
        switch (m.message) {
            case WM_WINDOWPOSCHANGED: {
                const auto& p = *reinterpret_cast<const WINDOWPOS*>(m.lParam);
                if ((p.flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE))
                    announce(EVENT_OBJECT_LOCATIONCHANGE, m.hwnd);
                if (!(p.flags & SWP_NOZORDER)) {
                    HWND parent = GetAncestor(m.hwnd, GA_PARENT);
                    announce(EVENT_OBJECT_REORDER, parent ? parent : GetDesktopWindow(), OBJID_CLIENT);
                }
                if (p.flags & SWP_SHOWWINDOW) announce(EVENT_OBJECT_SHOW, m.hwnd);
                if (p.flags & SWP_HIDEWINDOW) announce(EVENT_OBJECT_HIDE, m.hwnd);
                break;
            }
            case WM_ACTIVATE:
                if (LOWORD(m.wParam) != WA_INACTIVE) announce(EVENT_SYSTEM_FOREGROUND, m.hwnd);
                break;
            case WM_DESTROY:
                announce(EVENT_OBJECT_DESTROY, m.hwnd);
                break;
            default:
                break;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

Announcer::Announcer()
    : hook_(SetWindowsHookExW(WH_CALLWNDPROCRET, afterEachMessage, nullptr, GetCurrentThreadId())) {}

Announcer::~Announcer() {
    if (hook_) UnhookWindowsHookEx(hook_);
}

bool takeSilentArgument(int& argc, wchar_t** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::wcscmp(argv[i], L"silent") != 0) continue;
        for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
        --argc;
        return true;
    }
    return false;
}

Slider::Slider(HWND bar) : bar_(bar), slide_(RegisterWindowMessageW(L"VesmiraStandInSlide")) {}

Slider::~Slider() {
    if (timer_) KillTimer(nullptr, timer_);
}

bool Slider::take(const MSG& msg) {
    if (msg.message == slide_ && msg.hwnd == bar_) {
        target_ = static_cast<LONG>(msg.wParam);
        if (!timer_) timer_ = SetTimer(nullptr, 0, kSlideStepMs, nullptr);
        return true;
    }
    if (!timer_ || msg.message != WM_TIMER || msg.hwnd || msg.wParam != timer_) return false;
    RECT r{};
    GetWindowRect(bar_, &r);
    const LONG gap = target_ - r.top;
    const LONG step = gap > 0 ? std::min<LONG>(gap, kSlideStepPixels) : std::max<LONG>(gap, -kSlideStepPixels);
    if (step != 0)
        SetWindowPos(bar_, nullptr, r.left, r.top + step, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (step == 0 || r.top + step == target_) {
        KillTimer(nullptr, timer_);
        timer_ = 0;
    }
    return true;
}

}  // namespace testing_support
