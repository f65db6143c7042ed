#include "platform/win32/dpi.h"

#include "platform/win32/system_library.h"

#include <utility>
#include <vector>

namespace platform {
namespace {

using GetDpiForWindow = UINT WINAPI(HWND);                                    // Windows 10 1607
using GetDpiForMonitor = HRESULT WINAPI(HMONITOR, int, UINT*, UINT*);         // Windows 8.1, shcore
using AdjustWindowRectExForDpi = BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT);  // Windows 10 1607
using EnableNonClientDpiScaling = BOOL WINAPI(HWND);                          // Windows 10 1607
constexpr int kEffectiveDpi = 0;  // MDT_EFFECTIVE_DPI

SystemLibrary& user32() {
    static SystemLibrary library(L"user32.dll");
    return library;
}

std::vector<std::pair<HWND, Dpi>>& standIns() {
    static std::vector<std::pair<HWND, Dpi>> windows;
    return windows;
}

// Asking takes a device context of the screen, a trip to the system's server: the answer is kept
// until the screen may have changed.
std::optional<Dpi>& knownSystemDpi() {
    static std::optional<Dpi> dpi;
    return dpi;
}

}  // namespace

Dpi systemDpi() {
    auto& known = knownSystemDpi();
    if (!known) {
        HDC screen = GetDC(nullptr);
        const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
        ReleaseDC(nullptr, screen);
        known = dpi > 0 ? Dpi{dpi} : Dpi{};
    }
    return *known;
}

void screenMayHaveChanged() { knownSystemDpi().reset(); }

static Dpi valid(UINT dpi) { return dpi > 0 ? Dpi{static_cast<int>(dpi)} : systemDpi(); }

Dpi windowDpi(HWND window) {
    for (const auto& [w, dpi] : standIns())
        if (w == window) return dpi;
    static auto* forWindow = user32().find<GetDpiForWindow>("GetDpiForWindow");
    if (forWindow) return valid(forWindow(window));
    // Reached only where user32 lacks GetDpiForWindow, so these two statics are not initialised on
    // newer systems.
    static SystemLibrary shcore(L"shcore.dll");
    static auto* forMonitor = shcore.find<GetDpiForMonitor>("GetDpiForMonitor");
    UINT x = 0, y = 0;
    if (forMonitor && window &&
        SUCCEEDED(forMonitor(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), kEffectiveDpi, &x, &y)))
        return valid(x);
    return systemDpi();
}

void setWindowDpiForTest(HWND window, std::optional<Dpi> dpi) {
    auto& list = standIns();
    // The old entry goes first, so a window has at most one; windowDpi stops at the first match
    // and would otherwise keep returning the older value.
    std::erase_if(list, [window](const auto& entry) { return entry.first == window; });
    if (dpi) list.emplace_back(window, *dpi);
}

void adjustWindowRect(RECT& rect, DWORD style, DWORD exStyle, Dpi dpi) {
    static auto* forDpi = user32().find<AdjustWindowRectExForDpi>("AdjustWindowRectExForDpi");
    // The older call runs both when the function is absent and when it fails. FALSE means the
    // window has no menu bar to allow for.
    if (!forDpi || !forDpi(&rect, style, FALSE, exStyle, static_cast<UINT>(dpi.dotsPerInch)))
        AdjustWindowRectEx(&rect, style, FALSE, exStyle);
}

void scaleNonClientArea(HWND window) {
    static auto* enable = user32().find<EnableNonClientDpiScaling>("EnableNonClientDpiScaling");
    if (enable) enable(window);
}

}  // namespace platform
