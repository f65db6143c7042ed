#pragma once
// A picture box shown again elsewhere: one place draws, several show. The mirror is a window of
// its own with the box's frame that shows what the box shows (its kept drawing and the drawn parts
// over it) and carries its tooltip, each new drawing the moment the box puts it on the screen; the
// mouse over it goes to the box's own events, as if the box itself had been clicked. At the box's
// resolution and size it shows the box's own pixels; at another its kept drawing taken again from
// the steps that made it, at the mirror's resolution and over its whole size, one such drawing
// shared by every mirror of that resolution and size (a drawing the steps do not tell, stretched).
// Of a box without persistent drawing it shows only the background. A mirror form is a form of
// another form's design whose whole client area is such a mirror of that form's picture box.
#include "platform/drawn/picture_box.h"
#include "platform/runtime/control.h"
#include "platform/runtime/form.h"
#include "platform/runtime/part_container.h"
#include "platform/runtime/tool_tip.h"

#include <memory>

namespace platform {

class PictureMirror : public Control, public PartContainer {
public:
    // Filling the client area of `parent`.
    PictureMirror(HWND parent, PictureBox& source);
    ~PictureMirror() override;

    // False once the box is gone: the mirror then shows nothing more.
    bool mirroring() const { return source_ != nullptr; }

    HWND partsWindow() const override { return hwnd(); }
    // It shows the box's parts as the box lays them out.
    Dpi partsDpi() const override { return source_ ? source_->partsDpi() : dpi(); }

    SIZE clientSize() const;

protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void ownMouse(MouseAction action, int button, WPARAM keys, POINT p) override;
    void ownClick(POINT p) override;
    void ownDblClick() override;
    void onDpiChanged() override;

private:
    // What the box tells its mirrors.
    friend class PictureBox;
    void showDrawing();
    void copyFrame();
    void copyToolTip();
    void sourceGone();

    void paint();

    PictureBox* source_;
    ToolTip toolTip_;
};

class MirrorForm : public Form {
public:
    // Loaded, hidden: its owner places it and shows it.
    MirrorForm(const Form& source, PictureBox& picture);
    ~MirrorForm() override;

    bool mirroring() const { return mirror_ && mirror_->mirroring(); }

protected:
    void createControls() override;
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    PictureBox& picture_;
    std::unique_ptr<PictureMirror> mirror_;
};

}  // namespace platform
