#pragma once

namespace core {

// Keeps the clock face through restarts of the taskbar, from the first call on: whatever face is
// loaded, one that went with its taskbar is built again as a top-level window, and a taskbar found
// on a poll, or one that announces itself, takes a top-level face in. A face floating over a
// taskbar follows it at each of the taskbar's window events (each step of a slide, a click that
// brings it in front), and on every poll where the shell tells nothing. The faces on the secondary
// taskbars follow those the same way, and every call gives each bar that lacks one its face
// (secondary_faces.h).
// StartClock calls it.
void followTaskbar();

}  // namespace core
