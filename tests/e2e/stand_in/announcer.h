#pragma once
// Says what happens to the stand-in's windows to every program listening to window events, as
// Windows does for every window and Wine 8 does not (it tells only of windows made): moves and
// sizes, changes of order, shows and hides, windows destroyed, and its window coming to the
// foreground. For as long as it lives, for the windows of this thread.
#include <windows.h>

namespace testing_support {

class Announcer {
public:
    Announcer();
    ~Announcer();
    Announcer(const Announcer&) = delete;
    Announcer& operator=(const Announcer&) = delete;

private:
    HHOOK hook_;
};

// The argument that makes a stand-in announce nothing, as a shell under Wine does; taken out of
// the arguments when there.
bool takeSilentArgument(int& argc, wchar_t** argv);

// Slides the taskbar window as an auto-hiding one does, 4 pixels every 10 ms, to the top edge
// (screen pixels) posted with the message "VesmiraStandInSlide" in wParam, each step a move of its
// own. Run from the stand-in's message loop.
class Slider {
public:
    explicit Slider(HWND bar);
    ~Slider();
    // Takes the message if it is the slide's, or its step's; true when it was.
    bool take(const MSG& msg);

private:
    HWND bar_;
    UINT slide_;
    UINT_PTR timer_ = 0;
    LONG target_ = 0;
};

}  // namespace testing_support
