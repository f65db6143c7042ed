#pragma once
// A form floating over a window of another program instead of inside it: a child window in
// another program's window may be drawn under that program's own content, a topmost window over
// it shows. It floats for as long as its anchor lives, placed from the screen rectangle of the
// anchor's top-level window (a part of a window may say little of where it shows), at that
// window's resolution, and placed anew whenever that changes. The form is topmost, and one that
// never takes activation (its design says so): in front of everything, it must not take the
// keyboard either. That top-level window may come in front of it (a topmost taskbar does whenever
// it is activated, or when its topmost style is given back): the form goes back above. While the
// foreground window of another program covers the whole monitor the form is on (a game, a video:
// no caption, no sizing frame, not maximised), the form lies beneath that window instead.
#include <windows.h>

#include <functional>

namespace platform {

class Form;

class FloatingPlace {
public:
    // The form's top-left corner, screen pixels, from the rectangle of the anchor's top-level
    // window and the form's size.
    using Placement = std::function<POINT(const RECT& anchorWindow, SIZE form)>;

    FloatingPlace(Form& form, HWND anchor, Placement place);

    // Looks at the anchor, at its window's rectangle, at the foreground window and at the windows
    // above the form (none, or the few topmost ones), and does more only when one of them changed
    // or while the form lies beneath a full-screen window. False once the anchor is gone.
    bool follow();
    // The form has a new size: it is placed again now.
    void placeAgain();
    HWND anchor() const { return anchor_; }

private:
    bool anchorAbove() const;
    void raise();

    Form& form_;
    HWND anchor_;
    HWND anchorWindow_;  // the anchor's top-level window
    DWORD anchorProcess_ = 0;
    Placement place_;
    RECT placedFor_{};
    HWND front_ = nullptr;
    bool beneath_ = false;
};

}  // namespace platform
