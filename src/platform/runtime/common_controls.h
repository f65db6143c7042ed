#pragma once
// The system's common controls: the tooltip's class, and under the program's manifest the
// themed buttons, boxes, lists and bars. Loaded by the first window that needs them, not by the
// loader before the program runs.
namespace platform {

// Loads them and registers their classes, once.
void needCommonControls();

}  // namespace platform
