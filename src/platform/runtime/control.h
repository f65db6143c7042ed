#pragma once
// Base of the controls placed on forms: a child window with a place in pixels, given in twips
// by its design or its form's code, or in pixels by the code of a container whose scale is the
// pixel. A place in twips is kept: the control takes its pixels anew at a new resolution; one
// in pixels is its owner's to lay out again.
#include "platform/runtime/window.h"
#include "platform/win32/geometry.h"

#include <optional>

namespace platform {

class Control : public Window {
public:
    // Place in pixels, relative to the parent's client area.
    RECT place() const;
    void move(int left, int top, int width, int height);
    // Place in twips.
    void move(const TwipsRect& place);
    int widthPixels() const;
    int heightPixels() const;

    bool enabled() const;
    void setEnabled(bool enabled);
    bool visible() const;
    void setVisible(bool visible);

    // Lies beneath the other controls of its container, as a windowless label does: a box or a
    // bar that a design lets overlap it shows whole. Its form puts it there once it is built.
    virtual bool liesBeneath() const { return false; }

protected:
    // Where a control of this design goes in `parent`: its pixels there, the twips kept.
    RECT designPlace(HWND parent, const TwipsRect& place);
    void onDpiChanged() override;

private:
    std::optional<TwipsRect> twips_;
};

// Puts every control inside `root` that lies beneath under its siblings.
void lowerControlsThatLieBeneath(HWND root);

// Mouse button and shift codes as the events carry them.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMiddleButton = 4;
int mouseButtonsOf(WPARAM keyState);
int shiftStateOf(WPARAM keyState);
int shiftStateNow();

}  // namespace platform
