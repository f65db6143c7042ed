#pragma once

namespace core {

// Keeps the clock face through restarts of the taskbar, from the first call on: whatever face is
// loaded, one that went with its taskbar is built again as a top-level window, and a taskbar found
// on a poll, or one that announces itself, takes a top-level face in. A face floating over a
// taskbar follows it on every poll, within a tick. StartClock calls it.
void followTaskbar();

}  // namespace core
