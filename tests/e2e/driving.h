#pragma once
// Driving another program through its windows: finding them by class, caption or design place,
// clicking them with the real pointer, and counting their colours on the screen.
#include "platform/win32/geometry.h"
#include "support/windows.h"

#include <windows.h>

#include <string>

namespace testing_support {

// A window inside `root` (at any depth) of the class with the text, or null.
HWND descendantWithText(HWND root, const wchar_t* cls, const std::wstring& text);
// A window inside `root` of the class at a design place counted from `container`'s client area.
HWND descendantAt(HWND root, HWND container, const wchar_t* cls, const platform::TwipsRect& place);

// A click (clickAt) at the middle of the window, the pointer brought there from outside it first;
// false, with the failure reported, when it could not be made.
bool clickWindow(HWND w, bool right = false);

}  // namespace testing_support
