/*
 * Sends mouse and key input through the system's queue and watches the system's state until it has
 * arrived. The mouse calls all go through movePointer and send no button when it fails; pressKey
 * asks for the right foreground window instead. clickHere and pressKey also wait for this thread's
 * key state to turn over. The waits run in pumpUntil, and a failure is reported where it is found,
 * with false returned so that the caller can stop.
 */
#include "support/input.h"

#include "support/windows.h"

#include <gtest/gtest.h>

#include <vector>

namespace testing_support {
namespace {

// Past the age at which Wine takes the pointer's place from the display again.
constexpr DWORD kPointerRereadMs = 150;

POINT pointer() {
    POINT p{};
    GetCursorPos(&p);
    return p;
}

// A child counts as its parent, since WindowFromPoint gives the innermost window.
bool under(HWND over, POINT at) {
    const HWND hit = WindowFromPoint(at);
    return hit && (hit == over || IsChild(over, hit));
}

void sendMouse(POINT at, DWORD flags) {
    INPUT i{};
    i.type = INPUT_MOUSE;
    // 65536 to the width of all monitors together: the smallest of the numbers that come back as
    // the pixel.
    const LONG left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const LONG width = GetSystemMetrics(SM_CXVIRTUALSCREEN), height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    // Rounded up, because rounding down can fall a pixel short: on a width of 1920, pixel 100
    // gives 3414, which comes back as 100, while 3413 would come back as 99.
    i.mi.dx = ((at.x - left) * 65536 + width - 1) / width;
    i.mi.dy = ((at.y - top) * 65536 + height - 1) / height;
    // The point travels with every input: a button pressed lands where it was meant to.
    i.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK | flags;
    SendInput(1, &i, sizeof(INPUT));
}

// Each press turns over the low bit of the key's (or button's) state as this thread takes it.
bool toggled(WORD vk, SHORT before) {
    const SHORT now = GetKeyState(vk);
    // `before` is the low bit alone, 0 or 1. The high bit must be clear too, so the release has
    // been taken as well as the press.
    return (now & 1) != before && !(now & 0x8000);
}

}  // namespace

bool movePointer(POINT at, HWND over) {
    sendMouse(at, 0);
    const DWORD moved = GetTickCount();
    const bool there = pumpUntil([&] {
        const POINT p = pointer();
        // The place is believed only after the full delay, even when it is right at once. The
        // unsigned difference stays right when the tick count wraps.
        return GetTickCount() - moved >= kPointerRereadMs && p.x == at.x && p.y == at.y && (!over || under(over, at));
    }, kWaitBoundMs);
    if (there) return true;
    const POINT p = pointer();
    const HWND hit = WindowFromPoint(at);
    ADD_FAILURE() << "the pointer, put at (" << at.x << ", " << at.y << "), is at (" << p.x << ", " << p.y
                  << ") with window " << hit << " (" << testing::PrintToString(windowClass(hit)) << ") under it"
                  << (over ? " instead of " : "") << (over ? testing::PrintToString(windowClass(over)) : "")
                  << ": another program moves the pointer or covers the window";
    return false;
}

bool mouseButton(POINT at, HWND over, DWORD flag) {
    if (!movePointer(at, over)) return false;
    // With a button still held from an earlier call, the move before this one is a drag.
    sendMouse(at, flag);
    return true;
}

bool clickAt(POINT at, HWND over, bool right) {
    if (!movePointer(at, over)) return false;
    sendMouse(at, right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN);
    sendMouse(at, right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP);
    return true;
}

bool clickHere(POINT at, HWND over, bool right) {
    const WORD button = right ? VK_RBUTTON : VK_LBUTTON;
    // Read before the click, as there would be nothing to compare with afterwards.
    const SHORT before = GetKeyState(button) & 1;
    if (!clickAt(at, over, right)) return false;
    const bool taken = pumpUntil([&] { return toggled(button, before); }, kWaitBoundMs);
    if (!taken) ADD_FAILURE() << "the click did not reach this thread";
    return taken;
}

bool pressKey(HWND foreground, WORD vk, bool shift) {
    if (!pumpUntil([&] { return GetForegroundWindow() == foreground; }, kWaitBoundMs)) {
        const HWND front = GetForegroundWindow();
        ADD_FAILURE() << "the foreground is " << front << " (" << testing::PrintToString(windowClass(front))
                      << "), not " << foreground << ": the key would go to another window";
        return false;
    }
    // The presses and releases go in one SendInput call, so no other input comes between Shift and
    // the key.
    std::vector<INPUT> in;
    auto push = [&](WORD k, DWORD flags) {
        INPUT i{};
        i.type = INPUT_KEYBOARD;
        i.ki.wVk = k;
        i.ki.dwFlags = flags;
        in.push_back(i);
    };
    if (shift) push(VK_SHIFT, 0);
    push(vk, 0);
    push(vk, KEYEVENTF_KEYUP);
    if (shift) push(VK_SHIFT, KEYEVENTF_KEYUP);
    const SHORT before = GetKeyState(vk) & 1;
    SendInput(static_cast<UINT>(in.size()), in.data(), sizeof(INPUT));
    // Shift has to be up again too, or the next key could be taken as shifted.
    const bool taken =
        pumpUntil([&] { return toggled(vk, before) && !(GetKeyState(VK_SHIFT) & 0x8000); }, kWaitBoundMs);
    if (!taken) ADD_FAILURE() << "the key " << vk << " did not reach this thread";
    return taken;
}

}  // namespace testing_support
