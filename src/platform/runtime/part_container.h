#pragma once
// A window that holds drawn parts (labels, shapes, lines, images) instead of child windows: it
// paints them over its own background in the order they were made (later ones on top), gives
// the mouse to the topmost visible, enabled input part under the pointer, and keeps a part from
// a left press until the release. Forms, picture boxes and frames are such containers.
#include "platform/win32/color.h"
#include "platform/win32/screen.h"

#include <windows.h>

#include <functional>
#include <vector>

namespace platform {

class Lightweight;
class InputLightweight;

class PartContainer {
public:
    virtual ~PartContainer() = default;

    // The window the parts are drawn on, and the resolution of its pixels.
    virtual HWND partsWindow() const = 0;
    virtual Dpi partsDpi() const = 0;

    // Parts register themselves while they live.
    void addLightweight(Lightweight& part);
    void removeLightweight(Lightweight& part);

protected:
    enum class MouseAction { Down, Move, Up };

    void paintParts(HDC dc) const;
    // The window's resolution changed: every part takes its pixels at the new one.
    void relayOutParts();
    // Answers WM_PAINT for a window without a drawing of its own: what it asks for filled with
    // the back colour, then `beneath` (what lies under the parts), then the parts.
    void paintOnBackColor(Color backColor, const std::function<void(HDC)>& beneath = {}) const;
    InputLightweight* partAt(POINT p) const;
    // Routes a mouse message to the part under the pointer, or to the container's own events
    // when there is none; false for a message that is not the mouse's, which goes on to the
    // window's default handling (a capture that went elsewhere ends the press on the way).
    bool routeMouse(UINT message, WPARAM wParam, LPARAM lParam);

    // The container's own events, where no input part is under the pointer.
    virtual void ownMouse(MouseAction action, int button, WPARAM keys, POINT p) { (void)action, (void)button, (void)keys, (void)p; }
    virtual void ownClick(POINT p) { (void)p; }
    virtual void ownDblClick() {}

private:
    // The part a mouse message goes to (null: the container itself).
    InputLightweight* mouseTarget(POINT p) const;
    void endPress();
    void partMouse(InputLightweight& part, MouseAction action, int button, WPARAM keys, POINT p);
    void mouse(InputLightweight* part, MouseAction action, int button, WPARAM keys, POINT p);

    std::vector<Lightweight*> parts_;
    bool pressed_ = false;
    InputLightweight* pressedPart_ = nullptr;
};

}  // namespace platform
