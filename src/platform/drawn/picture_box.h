#pragma once
// The picture box: a surface with a back colour, an optional picture at its top-left corner, a
// frame (flat or sunken), a font for printed text, a tooltip, mouse and key events, and the
// drawn parts it contains. A left click gives it the keyboard focus. With persistent drawing on,
// what is drawn lives in a memory bitmap and survives every repaint; cls and print then only note
// what they ask for, and the bitmap is drawn again, and put on the screen, only when that differs
// from what it holds. Mirrors (picture_mirror.h) show it again elsewhere.
#include "platform/drawing/drawing_steps.h"
#include "platform/drawing/font.h"
#include "platform/drawing/font_properties.h"
#include "platform/drawing/picture.h"
#include "platform/drawing/surface.h"
#include "platform/drawn/replayed_drawings.h"
#include "platform/runtime/control.h"
#include "platform/runtime/lightweight.h"
#include "platform/runtime/part_container.h"
#include "platform/runtime/tool_tip.h"
#include "platform/win32/color.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Form;
class PictureMirror;

struct PictureBoxDesign {
    TwipsRect place;
    int appearance = 1;   // 0 flat, 1 3-D
    int borderStyle = 1;  // 0 none, 1 fixed single
    Color backColor = systemColor(COLOR_BTNFACE);
    Color foreColor = systemColor(COLOR_BTNTEXT);
    Color fillColor = 0;
    FontSpec font;
    bool persistentDrawing = false;
    bool scalePixels = false;  // mouse coordinates in pixels instead of twips
    int mousePointer = 0;
    bool alignTop = false;
    bool visible = true;
};

class PictureBox : public Control, public PartContainer, public FontProperties<PictureBox> {
public:
    // As the events carry them, like a drawn part's: by reference.
    using MouseHandler = InputLightweight::MouseHandler;
    using KeyHandler = std::function<void(short& keyCode, short& shift)>;

    PictureBox(Form& form, const PictureBoxDesign& design);
    // A picture box inside another window (a frame, a user control).
    PictureBox(HWND parent, const PictureBoxDesign& design);
    ~PictureBox() override;

    int appearance() const { return appearance_; }
    void setAppearance(int value);
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int value);

    const FontSpec& font() const { return font_.spec(); }
    void setFont(const FontSpec& font);

    Color foreColor() const { return foreColor_; }
    void setForeColor(Color c) { foreColor_ = c; }
    Color fillColor() const { return fillColor_; }
    void setFillColor(Color c) { fillColor_ = c; }
    Color backColor() const { return backColor_; }
    // A new colour or picture shows at once; a kept drawing keeps the lines printed on it.
    void setBackColor(Color c);

    const PicturePtr& picture() const { return picture_; }
    void setPicture(PicturePtr picture);

    const std::wstring& toolTipText() const { return toolTip_.text(); }
    void setToolTipText(const std::wstring& text);

    int mousePointer() const { return mousePointer_; }
    void setMousePointer(int value);

    // Clears to the back colour and picture; the print position returns to the top-left corner.
    void cls();
    // Prints a line at the print position with a transparent background.
    void print(const std::wstring& text);
    int currentX() const { return currentX_; }
    int currentY() const { return currentY_; }

    // Client size, pixels.
    int scaleWidth() const;
    int scaleHeight() const;

    // The persistent drawing surface (null without persistent drawing), up to date, for drawing
    // on it directly.
    Surface* surface();
    // What is drawn now, as a picture of its own; fails without persistent drawing.
    PicturePtr image();
    // Repaints now from what is drawn.
    void refresh();

    MouseHandler onMouseDown;
    MouseHandler onMouseMove;
    MouseHandler onMouseUp;
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    // While the box has the focus; the arguments by reference, as the events pass them on.
    KeyHandler onKeyDown;
    KeyHandler onKeyUp;
    std::function<void(short& keyAscii)> onKeyPress;

    HWND partsWindow() const override { return hwnd(); }
    Dpi partsDpi() const override { return dpi(); }

    // How many drawings its mirrors at another resolution or size have needed made, in all.
    int replayedDraws() const { return replays_.draws(); }

protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void onDpiChanged() override;
    void showDrawingNow() override;
    void settleDrawing() override;
    void ownMouse(MouseAction action, int button, WPARAM keys, POINT p) override;
    void ownClick(POINT p) override;
    void ownDblClick() override;

private:
    friend class PictureMirror;

    void create(HWND parent, const PictureBoxDesign& design);
    void applyFrame();
    void paint();
    void drawLine(HDC dc, const PrintedLine& line);
    // Draws what cls and print asked for, unless the surface holds it already.
    void drawAsked();
    void newBackground();
    // Copies the whole surface to the window, with the drawn parts over it.
    void present();
    // What the surface holds, with the drawn parts over it, on a window's DC.
    void drawShown(HDC dc) const;
    // What it shows, as it goes at a resolution and size (a mirror's).
    void drawShownAt(HDC dc, Dpi dpi, SIZE size);
    void forgetUnwantedReplays();
    // The screen has the surface's drawing now: the mirrors show it too.
    void shown();
    HCURSOR cursor() const;
    void keyEvent(const KeyHandler& handler, WPARAM key);
    void keyPress(WPARAM character);

    int appearance_;
    int borderStyle_;
    Color backColor_;
    Color foreColor_;
    Color fillColor_;
    Font font_;
    PicturePtr picture_;
    ToolTip toolTip_;
    int mousePointer_;
    bool scalePixels_;
    int currentX_ = 0;
    int currentY_ = 0;
    std::unique_ptr<Surface> surface_;
    DrawingSteps kept_;  // what the surface holds, while keptKnown_
    bool keptKnown_ = false;
    DrawingSteps asked_;  // what cls and print asked for since, while asking_
    bool asking_ = false;
    bool unshown_ = false;  // the surface has drawing the screen lacks
    Font stepsFont_;  // each kept line's font in turn, to draw it again
    ReplayedDrawings replays_;
    std::vector<PictureMirror*> mirrors_;
};

}  // namespace platform
