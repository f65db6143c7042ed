#pragma once
// Lightweight controls: drawn parts of a container (a form, a picture box or a frame) instead
// of child windows of their own. Places are in the container's pixels and may be fractional; a
// part covers the pixels between its edges, each taken to a pixel by the one rule
// (win32/screen.h). A place its design gave in twips is kept until code moves the part: at a new
// resolution of its container the part takes its pixels anew. Input parts also take the mouse
// (see PartContainer).
#include "platform/win32/geometry.h"

#include <windows.h>

#include <functional>
#include <optional>

namespace platform {

class PartContainer;
class InputLightweight;

// A place in a container's pixels, edge by edge.
struct PixelEdges {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

class Lightweight {
public:
    Lightweight(PartContainer& container, const TwipsRect& place, bool visible);
    virtual ~Lightweight();
    Lightweight(const Lightweight&) = delete;
    Lightweight& operator=(const Lightweight&) = delete;

    float left() const { return static_cast<float>(left_); }
    float top() const { return static_cast<float>(top_); }
    float width() const { return static_cast<float>(right_ - left_); }
    float height() const { return static_cast<float>(bottom_ - top_); }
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

    // The container's resolution changed: the part takes its pixels at the new one.
    void relayOut(Dpi dpi);

protected:
    // A place in twips whose right and bottom edges reach `reach` pixels further (a line's pen).
    Lightweight(PartContainer& container, const TwipsRect& place, bool visible, double reach);

    Dpi dpi() const;
    // Repaints the part where it is now.
    void invalidate() const;
    // A size of the part's own (its content's), in pixels: where its design put it, it stays.
    void resize(float width, float height);
    // After relayOut: what the part sizes to its content it sizes again.
    virtual void onDpiChanged() {}

private:
    void place(const PixelEdges& edges);
    PixelEdges designEdges(Dpi dpi) const;

    PartContainer& container_;
    std::optional<TwipsRect> design_;
    double reach_;
    double left_;
    double top_;
    double right_;
    double bottom_;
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
