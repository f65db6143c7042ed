#pragma once
#include "platform/runtime/form.h"

#include <cstdint>

namespace core {

// Which taskbar window becomes the host: 0 its clock, 1 its notification area, 2 the whole
// taskbar; any other value leaves the form alone.
using AttachMode = int32_t;

// Makes the form a child of the host window. A host that is not found leaves it top-level. In
// mode 0 the taskbar is the first "Shell_TrayWnd" with a notification area; one whose notification
// area has no clock window (Windows 11 draws its clock itself) gets the form floating over the
// clock's corner of the bar instead, its right edge Left and its top Top from there.
void AttachToTaskbar(platform::Form& form, AttachMode mode);

// Floats the form over the clock's corner of the taskbar `tray` for as long as `anchor` (the
// taskbar or its notification area) lives: its right edge Left left of the corner, 12 pixels at
// 96 dpi left of the bar's right end (the show-desktop strip), its top Top below the top of the bar
// that shows. On a mirrored bar its left edge Left right of the strip at the bar's left end.
void FloatOverClockCorner(platform::Form& form, HWND tray, HWND anchor);

// A face floats only while its taskbar has no clock window for it: a shell may make its clock
// window after its notification area, or anew a moment after it destroyed it. True once the window
// the face floats over holds a window of `clockClass` ("TrayClockWClass" in a notification area,
// "ClockButton" in a secondary bar): the face is to go into it instead, at this look.
bool ClockMadeSinceFloating(const platform::Form& face, const char* clockClass);

// Mode 0 when its taskbar is there; false, with nothing changed, when no "Shell_TrayWnd" has a
// notification area.
bool AttachToFoundTaskbar(platform::Form& form);

}  // namespace core
