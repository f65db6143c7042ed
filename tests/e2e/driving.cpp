#include "e2e/driving.h"

#include "support/input.h"
#include "support/windows.h"
#include "support/twips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace testing_support {
namespace {

BOOL CALLBACK collect(HWND w, LPARAM out) {
    reinterpret_cast<std::vector<HWND>*>(out)->push_back(w);
    return TRUE;
}

std::vector<HWND> descendants(HWND root) {
    std::vector<HWND> all;
    EnumChildWindows(root, collect, reinterpret_cast<LPARAM>(&all));
    return all;
}

}  // namespace

HWND descendantWithText(HWND root, const wchar_t* cls, const std::wstring& text) {
    for (HWND w : descendants(root))
        if (windowClass(w) == cls && windowText(w) == text) return w;
    return nullptr;
}

HWND descendantAt(HWND root, HWND container, const wchar_t* cls, const platform::TwipsRect& place) {
    const RECT expected = platform::toPixels(place, testing_support::runDpi());
    for (HWND w : descendants(root)) {
        if (windowClass(w) != cls) continue;
        RECT r{};
        GetWindowRect(w, &r);
        // Both corners go from screen to container coordinates. The match is then exact, so a
        // window one pixel off its design place is not found.
        MapWindowPoints(HWND_DESKTOP, container, reinterpret_cast<POINT*>(&r), 2);
        if (EqualRect(&r, &expected)) return w;
    }
    return nullptr;
}

bool clickWindow(HWND w, bool right) {
    RECT r{};
    if (!GetWindowRect(w, &r)) {
        ADD_FAILURE() << "no window to click";
        return false;
    }
    // Moved there from elsewhere, as a hand would: the window sees the pointer arrive. The screen
    // holds the pointer. A pointer outside already comes in on its own way there.
    POINT now{};
    GetCursorPos(&now);
    const POINT outside{std::max<LONG>(r.left - 1, 0), std::max<LONG>(r.top - 1, 0)};
    if (PtInRect(&r, now) && !movePointer(outside)) return false;
    return clickAt(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}, w, right);
}

}  // namespace testing_support
