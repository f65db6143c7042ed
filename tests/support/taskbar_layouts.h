#pragma once
// The taskbars people have, as the stand-in taskbar builds them: one row each. Every length is
// pixels at 96 dpi, scaled with the screen's.
#include <windows.h>

#include <string>
#include <vector>

namespace testing_support {

enum class TaskbarTree {
    Classic,    // "Shell_TrayWnd" > "TrayNotifyWnd" > "TrayClockWClass" (Windows 10 and before)
    Windows11,  // no clock window: the bar draws its clock itself
    Decoy,      // another program's "Shell_TrayWnd", with nothing inside
};

enum class TaskbarEdge { Bottom, Top, Left };

struct TaskbarLayout {
    const char* name;
    TaskbarTree tree;
    TaskbarEdge edge;
    int window;       // the taskbar window's thickness across its edge
    int bar;          // of it, the visible bar next to the edge, as high as its "Start" child
    int area;         // the notification area's length at the bar's far end; 0: an empty rectangle
    int clock;        // the clock window's length in the area, before the show-desktop strip
    int showDesktop;  // the show-desktop strip ending the bar
    // Right-to-left Windows: the taskbar window mirrored, its clock and strip at the bar's left end.
    bool mirrored = false;
};

const std::vector<TaskbarLayout>& taskbarLayouts();
// The row of that name; null when there is none.
const TaskbarLayout* taskbarLayout(const std::string& name);

// Where a layout's windows go on a monitor at a resolution: screen pixels for the taskbar, the
// others inside their parents ("Start" and the area in the taskbar; the clock and the show-desktop
// button of the classic tree in the area), counted from a mirrored parent's right edge. Windows 11
// draws its strip, no window.
struct TaskbarPlaces {
    RECT tray;
    RECT start;
    RECT area;
    RECT clock;
    RECT showDesktop;
};
TaskbarPlaces taskbarPlaces(const TaskbarLayout& layout, const RECT& monitor, int dpi);

}  // namespace testing_support
