#pragma once
// Real input for tests, through the input queue as a user's hand and keyboard give it. Each
// looks first that it lands where it is meant to: the pointer where it was put and the intended
// window under it, or the intended window in the foreground. When another program has moved the
// pointer or taken the foreground, the test fails there and says so, instead of clicking or
// typing into something else.
#include <windows.h>

namespace testing_support {

// Moves the pointer to a screen point through the input queue and waits until it is there for
// every program (Wine reads the display's own pointer again once its record is 100 ms old) and,
// with `over`, until the window under it is `over` or one inside it. False, with the failure
// reported, when that does not come.
bool movePointer(POINT at, HWND over = nullptr);

// Presses or releases the left button (MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP) with the pointer
// brought to `at` over `over` first; nothing is pressed when it could not be brought there.
bool mouseButton(POINT at, HWND over, DWORD flag);

// A click of a mouse button at a screen point over `over`, the pointer brought there first.
bool clickAt(POINT at, HWND over, bool right = false);
// The same over a window of this thread, pumping until the thread has taken and handled it.
bool clickHere(POINT at, HWND over, bool right = false);

// Presses and releases a key (with Shift held when asked) once `foreground` is the foreground
// window, and pumps until the key has been taken and handled.
bool pressKey(HWND foreground, WORD vk, bool shift = false);

}  // namespace testing_support
