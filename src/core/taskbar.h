#pragma once
#include "platform/runtime/form.h"

#include <cstdint>

namespace core {

// Which taskbar window becomes the host: 0 its clock, 1 its notification area, 2 the whole
// taskbar; any other value leaves the form alone.
using AttachMode = int32_t;

// Makes the form a child of the host window. A host that is not found leaves it top-level; in
// mode 0 a taskbar with a notification area but no clock window (Windows 11 draws its clock
// itself) gets the form floating over the area's right end instead, Left, Top counted from there.
void AttachToTaskbar(platform::Form& form, AttachMode mode);

}  // namespace core
