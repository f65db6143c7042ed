#pragma once
// A form floating over a window of another program, its anchor, instead of inside it: a child
// window in another program's window may be drawn under that program's own content, a topmost
// window over it shows. The form is topmost, and one that never takes activation (its design
// says so): in front of everything, it must not take the keyboard either. It is placed from the
// anchor's screen rectangle and placed anew whenever that changes, at the anchor's resolution.
// The anchor's own window may come in front of it (a topmost taskbar does whenever it is
// activated): the form goes back above. While the foreground window of another program covers
// the whole monitor the form is on (a game, a video), the form lies beneath that window instead.
#include <windows.h>

#include <functional>

namespace platform {

class Form;

class FloatingPlace {
public:
    // The form's top-left corner, screen pixels, from the anchor's rectangle and the form's size.
    using Placement = std::function<POINT(const RECT& anchor, SIZE form)>;

    FloatingPlace(Form& form, HWND anchor, Placement place);

    // Looks once at the anchor's rectangle and once at the foreground window, and does more only
    // when one of them changed, while the anchor's window is the foreground one, or while the
    // form lies beneath a full-screen window. False once the anchor is gone.
    bool follow();
    // The form has a new size: it is placed again now.
    void placeAgain();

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
