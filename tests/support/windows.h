#pragma once
// Real windows for tests: a stand-in taskbar, borderless hosts and a look at the screen's pixels.
#include "platform/runtime/form.h"
#include "support/taskbar_layouts.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// A taskbar's windows, shown at their places (screen pixels for the taskbar, parent-relative
// for the others), the taskbar topmost; clicked, it comes in front.
class StandInTaskbar {
public:
    // The classic one: "Shell_TrayWnd" > "TrayNotifyWnd" > "TrayClockWClass".
    StandInTaskbar(RECT tray, RECT notify, RECT clock);
    // Windows 11's, which draws its clock itself: "Shell_TrayWnd" > "ReBarWindow32", a
    // "Windows.UI.Composition.DesktopWindowContentBridge" over the whole bar, and "TrayNotifyWnd"
    // > a bridge of its own. A bridge that ends the bar shows the show-desktop strip there and a
    // time left of it. No clock window.
    StandInTaskbar(RECT tray, RECT notify);
    // A real system's taskbar on the primary monitor at the screen's resolution (no area, no
    // clock for a decoy).
    explicit StandInTaskbar(const TaskbarLayout& layout);
    ~StandInTaskbar();
    StandInTaskbar(const StandInTaskbar&) = delete;
    StandInTaskbar& operator=(const StandInTaskbar&) = delete;

    // Destroys the clock window (with no clock window, the notification area) and makes it anew
    // at its place, as a shell may rebuild its tray without a new taskbar.
    void remake();
    // The two steps apart, the clock window alone: a shell building its tray makes its notification
    // area first, its clock after; one that rebuilds it may pause in between.
    void dropClock();
    void makeClock();

    HWND tray = nullptr;
    HWND notify = nullptr;
    HWND clock = nullptr;

private:
    void makeArea();

    RECT areaPlace_{};
    RECT clockPlace_{};
    bool areaBridge_ = false;
};

// The stand-in taskbars' colours.
constexpr COLORREF kStandInBarColour = RGB(0x20, 0x20, 0x80);
constexpr COLORREF kStandInClockColour = RGB(0x80, 0x20, 0x20);
// The show-desktop strip that ends a stand-in bar which draws its own clock, pixels at 96 dpi.
constexpr int kStandInShowDesktopStrip = 12;
// The time such a bar draws, over what is drawn in `r` already, its right end `margin` pixels
// inside.
void drawStandInTime(HDC dc, RECT r, int margin);

// A window of a stand-in taskbar, shown: of a class of that name, registered on first use with
// this background and procedure; top-level (topmost, no taskbar button) at a place of the screen,
// or a child at a place inside `parent`. Children of a mirrored window are mirrored too.
HWND standInWindow(const wchar_t* cls, HWND parent, RECT place, COLORREF background,
                   WNDPROC procedure = DefWindowProcW, DWORD exStyle = 0);

// A borderless form outside the taskbar at a place of the screen, twips.
platform::FormDesign borderlessHost(int left, int top, int clientWidth, int clientHeight);

// A white window over a rectangle of the screen while it lives: on top of the screen, or on top
// inside `parent` (uncovered, the system then surely asks what was under it to paint).
class Cover {
public:
    explicit Cover(const RECT& screenPlace, HWND parent = nullptr);
    ~Cover();
    Cover(const Cover&) = delete;
    Cover& operator=(const Cover&) = delete;
    HWND hwnd = nullptr;
};

COLORREF screenPixel(int x, int y);
// The pixels of a screen rectangle, row by row, taken in one copy.
std::vector<COLORREF> screenPixels(const RECT& r);

// The pixels of a window's client area on the screen that equal a colour.
int screenPixelsOf(HWND w, COLORREF colour);

// Whether the screen shows the client area of a window of this process as the window has drawn
// it (what it draws reaches the screen a moment later): a look at the screen waits for this
// before it takes what it sees for the window's drawing.
bool screenShows(HWND w);

std::wstring windowClass(HWND w);
std::wstring windowText(HWND w);

// The windows of process `pid` (0: of every process), top-level or inside `parent`.
std::vector<HWND> windowsOf(DWORD pid, HWND parent = nullptr);
// The first top-level window of process `pid` that `which` accepts, or null.
HWND windowOf(DWORD pid, const std::function<bool(HWND)>& which);

// The bound of a wait for something to happen, long enough for a busy machine: a wait ends as
// soon as what it waits for holds.
// A window's rectangle on the screen.
RECT screenRect(HWND w);
// A window's rectangle in its parent's client coordinates.
RECT placeInParent(HWND w);
// `upper` lies above `lower` in the z-order.
bool above(HWND upper, HWND lower);
bool topmost(HWND w);

constexpr unsigned kWaitBoundMs = 15000;

// Pumps this thread's messages until `done` or the time runs out.
bool pumpUntil(const std::function<bool()>& done, unsigned milliseconds);
// Pumps until what was sent or posted to this thread so far, and the loop's work it queued, has
// been handled: nothing is left in its queue.
bool drained();

}  // namespace testing_support
