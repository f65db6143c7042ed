#pragma once
// Where Windows filters the messages of a less privileged process (Vista and later), lets one
// through to a window: a copy run as administrator still hears the user's shell. Earlier systems
// filter nothing.
#include <windows.h>

namespace platform {

void allowMessageFromBelow(HWND window, UINT message);

}  // namespace platform
