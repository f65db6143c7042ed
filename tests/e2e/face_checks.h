#pragma once
// What the end-to-end tests look at on a running clock face.
#include "skin/skin_record.h"
#include "support/windows.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>

namespace testing_support {

// Yellow bold Arial on dark blue, 120 x 40 pixels at (100, 80), in twips at the screen's
// resolution.
skin::SkinRecord e2eLook();
// The same at Left, Top twips.
skin::SkinRecord e2eLook(int left, int top);

struct Colours {
    int background = 0;
    int text = 0;
    int other = 0;
};

// The text of the face's tooltip as the program's tooltip window holds it, read across into this
// process; empty when it has none.
std::wstring toolTipOf(DWORD pid, HWND face);

// Waits until the face's tooltip, which its clock's ticks write with the seconds, has shown
// `seconds` new seconds: the program's own periods (its ticks, and the polls and timers that
// come between them on its thread) have passed that often.
bool secondsPass(DWORD pid, HWND face, int seconds);
// Waits until `done` while the face's clock goes on: false once `seconds` new seconds have shown
// without it. Each second has the bound, so a program that a busy machine holds back is waited
// for, one that stops is not.
bool beforeSecondsPass(DWORD pid, HWND face, int seconds, const std::function<bool()>& done);

// Pixels of a screen rectangle: the face's background, near its text colour, or neither.
Colours sample(const RECT& r, COLORREF background, COLORREF text);
// The screen shows the e2e look where the face is: its background over more than half of it, the
// time in its text colour.
testing::AssertionResult drawnOnScreen(HWND face);

}  // namespace testing_support
