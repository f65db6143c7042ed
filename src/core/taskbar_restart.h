#pragma once

namespace core {

// Keeps the clock face through restarts of the taskbar: a face that went with its taskbar is
// built again as a top-level window, and a taskbar that announces itself takes a top-level
// face in. StartClock calls it for the face it built.
void followTaskbar();

}  // namespace core
