#pragma once
// A frame: an etched group box with an optional caption on its top edge, a container of drawn
// parts that also holds native controls and other frames. Like every runtime window it sends
// its children's notifications back to them, and dialog keyboard navigation descends into it.
#include "platform/drawing/font.h"
#include "platform/runtime/control.h"
#include "platform/runtime/part_container.h"
#include "platform/win32/color.h"
#include "platform/win32/geometry.h"

#include <string>

namespace platform {

struct FrameDesign {
    TwipsRect place;
    // Empty: no caption, the box's edge runs along the top.
    std::wstring caption;
    FontSpec font;
    Color backColor = systemColor(COLOR_BTNFACE);
    Color foreColor = systemColor(COLOR_BTNTEXT);
    bool visible = true;
};

class Frame : public Control, public PartContainer {
public:
    Frame(HWND parent, const FrameDesign& design);

    HWND partsWindow() const override { return hwnd(); }
    Dpi partsDpi() const override { return dpi(); }

    const std::wstring& caption() const { return caption_; }
    void setCaption(const std::wstring& text);

    // The etched box, pixels in the frame's client area.
    RECT boxRect() const;
    // Where the caption is drawn (empty without one).
    RECT captionRect() const;

protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void onDpiChanged() override;

private:
    SIZE captionExtent() const;
    // The etched edge and the caption.
    void paintBox(HDC dc) const;

    std::wstring caption_;
    Font font_;
    Color backColor_;
    Color foreColor_;
};

}  // namespace platform
