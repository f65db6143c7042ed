#pragma once
// The system's common controls: the tooltip's class, and under the program's manifest the
// themed buttons, boxes, lists and bars. Loaded by the first window that needs them, not at
// start: a face alone does without them.
namespace platform {

// Loads them and registers their classes, once.
void needCommonControls();

}  // namespace platform
