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
// that shows.
void FloatOverClockCorner(platform::Form& form, HWND tray, HWND anchor);

// Mode 0 when its taskbar is there; false, with nothing changed, when no "Shell_TrayWnd" has a
// notification area.
bool AttachToFoundTaskbar(platform::Form& form);

}  // namespace core
