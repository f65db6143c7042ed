#pragma once

namespace core {

// Keeps the clock face through restarts of the taskbar, from the first call on: whatever face is
// loaded, one that went with its taskbar is built again as a top-level window, and a taskbar found
// on a poll, or one that announces itself, takes a top-level face in. A face floating over a
// taskbar follows it on every poll, within a tick. The faces on the secondary taskbars follow those
// on every poll, and every call gives each bar that lacks one its face (secondary_faces.h).
// StartClock calls it.
void followTaskbar();

}  // namespace core
