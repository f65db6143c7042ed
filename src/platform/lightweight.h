#pragma once
// Lightweight controls: drawn parts of a container (a form, a picture box or a frame) instead
// of child windows of their own. Places are in the container's pixels and may be fractional; a
// part is drawn from the pixel its left and top fall in. Input parts also take the mouse
// (see PartContainer).
#include "platform/geometry.h"

#include <windows.h>

#include <functional>

namespace platform {

class PartContainer;
class InputLightweight;

class Lightweight {
public:
    Lightweight(PartContainer& container, const TwipsRect& place, bool visible);
    virtual ~Lightweight();
    Lightweight(const Lightweight&) = delete;
    Lightweight& operator=(const Lightweight&) = delete;

    float left() const { return left_; }
    float top() const { return top_; }
    float width() const { return width_; }
    float height() const { return height_; }
    void move(float left, float top);
    // A negative width or height is refused.
    void move(float left, float top, float width, float height);
    void setWidth(float width);
    void setHeight(float height);

    bool visible() const { return visible_; }
    void setVisible(bool visible);

    // The part's pixels in the container, for drawing and repainting.
    RECT bounds() const;
    bool contains(POINT p) const;

    virtual void paint(HDC dc) const = 0;
    virtual InputLightweight* input() { return nullptr; }

protected:
    // Repaints the part where it is now.
    void invalidate() const;

private:
    PartContainer& container_;
    float left_;
    float top_;
    float width_;
    float height_;
    bool visible_;
};

class InputLightweight : public Lightweight {
public:
    // As the events carry them: by reference, x and y in twips from the part's top-left corner.
    using MouseHandler = std::function<void(short& button, short& shift, float& x, float& y)>;

    InputLightweight(PartContainer& container, const TwipsRect& place, bool visible, bool enabled);

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    InputLightweight* input() override { return this; }

    MouseHandler onMouseDown;
    MouseHandler onMouseMove;
    MouseHandler onMouseUp;
    std::function<void()> onClick;
    std::function<void()> onDblClick;

private:
    bool enabled_;
};

}  // namespace platform
