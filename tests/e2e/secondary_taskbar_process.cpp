#include "e2e/secondary_taskbar_process.h"

#include "e2e/stand_in/secondary_taskbar.h"
#include "platform/win32/program.h"
#include "support/windows.h"

#include <string>

namespace testing_support {
namespace {

constexpr wchar_t kBarClass[] = L"Shell_SecondaryTrayWnd";

HWND barOf(DWORD pid) {
    return windowOf(pid, [](HWND w) { return windowClass(w) == kBarClass; });
}

}  // namespace

SecondaryTaskbarProcess::SecondaryTaskbarProcess(RECT place, Layout layout) : layout_(layout) {
    std::wstring command = L"\"" + platform::appFolder() + L"\\stand_in_taskbar.exe\" secondary";
    if (layout == Layout::Windows11) command += L" windows11";
    for (LONG n : {place.left, place.top, place.right, place.bottom}) command += L" " + std::to_wstring(n);
    process_.start(command);
    findWindows(nullptr);
}

bool SecondaryTaskbarProcess::findWindows(HWND old) {
    return pumpUntil([&] {
        bar = barOf(process_.pid());
        clock = bar ? FindWindowExW(bar, nullptr, L"ClockButton", nullptr) : nullptr;
        return bar && bar != old && (layout_ == Layout::Windows11 || clock);
    }, kWaitBoundMs);
}

bool SecondaryTaskbarProcess::remake(RECT place) {
    const HWND old = bar;
    PostMessageW(old, kRemakeSecondaryTaskbar, MAKEWPARAM(place.left, place.top), MAKELPARAM(place.right, place.bottom));
    return findWindows(old);
}

bool SecondaryTaskbarProcess::close() {
    PostMessageW(bar, WM_CLOSE, 0, 0);
    return process_.waitForExit(kWaitBoundMs).has_value();
}

}  // namespace testing_support
