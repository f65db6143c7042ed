#pragma once
#include "platform/form.h"

#include <cstdint>

namespace core {

// Which taskbar window becomes the host: 0 its clock, 1 its notification area, 2 the whole
// taskbar; any other value leaves the form alone.
using AttachMode = int32_t;

// Makes the form a child of the host window. A host that is not found leaves it top-level.
void AttachToTaskbar(platform::Form& form, AttachMode mode);

}  // namespace core
