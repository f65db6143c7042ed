#include "platform/drawn/picture_box.h"

#include "platform/drawn/picture_mirror.h"
#include "platform/runtime/form.h"
#include "platform/runtime/lightweight.h"
#include "platform/win32/errors.h"
#include "platform/win32/screen.h"
#include "platform/win32/text.h"

#include <windowsx.h>

#include <algorithm>

namespace platform {
namespace {

constexpr wchar_t kPictureBoxClass[] = L"VesmiraPictureBox";

// setMousePointer lets through 0 to 15 and 99; those without a case here, such as 0, 4 and 99, get
// the arrow.
LPCWSTR cursorFor(int mousePointer) {
    switch (mousePointer) {
        case 2: return IDC_CROSS;
        case 3: return IDC_IBEAM;
        case 5: return IDC_SIZEALL;
        case 6: return IDC_SIZENESW;
        case 7: return IDC_SIZENS;
        case 8: return IDC_SIZENWSE;
        case 9: return IDC_SIZEWE;
        case 10: return IDC_UPARROW;
        case 11: return IDC_WAIT;
        case 12: return IDC_NO;
        case 13: return IDC_APPSTARTING;
        case 14: return IDC_HELP;
        default: return IDC_ARROW;
    }
}

}  // namespace

// The delegated constructor has created the window by the time the body runs, so hwnd() can be
// aligned.
PictureBox::PictureBox(Form& form, const PictureBoxDesign& design) : PictureBox(form.hwnd(), design) {
    if (design.alignTop) form.alignTop(hwnd());
}

PictureBox::PictureBox(HWND parent, const PictureBoxDesign& design)
    : appearance_(design.appearance),
      borderStyle_(design.borderStyle),
      backColor_(design.backColor),
      foreColor_(design.foreColor),
      fillColor_(design.fillColor),
      font_(design.font),
      mousePointer_(design.mousePointer),
      scalePixels_(design.scalePixels) {
    create(parent, design);
}

PictureBox::~PictureBox() {
    // Mirrors still listed are told while the box's members still stand.
    for (PictureMirror* mirror : mirrors_) mirror->sourceGone();
}

void PictureBox::create(HWND parent, const PictureBoxDesign& design) {
    const RECT place = designPlace(parent, design.place);
    createOwn(kPictureBoxClass, WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | (design.visible ? WS_VISIBLE : 0), 0,
              parent, place);
    // The frame comes before the surface because it takes its pixels from the client area, whose
    // size the surface is given. With a sunken edge 2 pixels wide, a window 100 pixels wide leaves
    // a surface of 96.
    applyFrame();
    if (design.persistentDrawing)
        surface_ = std::make_unique<Surface>(scaleWidth(), scaleHeight(), resolveColor(backColor_));
}

void PictureBox::setAppearance(int value) {
    if (value != 0 && value != 1) failInvalidValue(L"Appearance = " + std::to_wstring(value));
    if (value == appearance_) return;
    appearance_ = value;
    applyFrame();
}

void PictureBox::setBorderStyle(int value) {
    if (value != 0 && value != 1) failInvalidValue(L"BorderStyle = " + std::to_wstring(value));
    if (value == borderStyle_) return;
    borderStyle_ = value;
    applyFrame();
}

// A sunken edge for the 3-D look, a thin line for the flat one, nothing without a border.
void PictureBox::applyFrame() {
    // Both border bits are cleared first, so at most one is set below whatever the frame was
    // before.
    LONG style = GetWindowLongW(hwnd(), GWL_STYLE) & ~WS_BORDER;
    LONG ex = GetWindowLongW(hwnd(), GWL_EXSTYLE) & ~WS_EX_CLIENTEDGE;
    if (borderStyle_ == 1) {
        if (appearance_ == 1) ex |= WS_EX_CLIENTEDGE;
        else style |= WS_BORDER;
    }
    SetWindowLongW(hwnd(), GWL_STYLE, style);
    SetWindowLongW(hwnd(), GWL_EXSTYLE, ex);
    // Windows keeps the old frame after a style change until SWP_FRAMECHANGED makes it work out
    // the client area again.
    SetWindowPos(hwnd(), nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (PictureMirror* mirror : mirrors_) mirror->copyFrame();
}

void PictureBox::setFont(const FontSpec& font) {
    // What was printed so far is drawn in the font it was printed in.
    if (font != font_.spec()) drawAsked();
    font_.set(font);
}


void PictureBox::setBackColor(Color c) {
    if (c == backColor_) return;
    backColor_ = c;
    newBackground();
}

void PictureBox::setPicture(PicturePtr picture) {
    // Pictures are never changed once made: the same one shows the same pixels.
    if (picture == picture_) return;
    picture_ = std::move(picture);
    newBackground();
}

// A new back colour or picture shows at once. A kept drawing takes it under the lines printed on
// it; drawing the steps do not tell of is erased, as a clear would.
void PictureBox::newBackground() {
    if (!surface_) {
        invalidate();
        return;
    }
    // Steps already waiting keep their size and lines and only get the new background. Otherwise
    // they start as a copy of kept_, if that tells what the surface holds, or empty at the client
    // size.
    if (!asking_) {
        if (keptKnown_) {
            asked_ = kept_;
        } else {
            asked_ = DrawingSteps{};
            asked_.width = scaleWidth();
            asked_.height = scaleHeight();
        }
        asking_ = true;
    }
    asked_.backColor = resolveColor(backColor_);
    asked_.picture = picture_;
    drawingPending();
}

void PictureBox::setToolTipText(const std::wstring& text) {
    if (text == toolTip_.text()) return;
    toolTip_.set(hwnd(), text);
    for (PictureMirror* mirror : mirrors_) mirror->copyToolTip();
}

void PictureBox::setMousePointer(int value) {
    if (value < 0 || (value > 15 && value != 99)) failInvalidValue(L"MousePointer");
    mousePointer_ = value;
}

int PictureBox::scaleWidth() const { RECT r{}; GetClientRect(hwnd(), &r); return r.right; }
int PictureBox::scaleHeight() const { RECT r{}; GetClientRect(hwnd(), &r); return r.bottom; }

void PictureBox::cls() {
    currentX_ = 0;
    currentY_ = 0;
    if (!surface_) {
        invalidate();
        UpdateWindow(hwnd());
        return;
    }
    // Noted only; drawn when looked at, shown at the next paint or at once by a refresh.
    asked_.width = scaleWidth();
    asked_.height = scaleHeight();
    asked_.backColor = resolveColor(backColor_);
    asked_.picture = picture_;
    // Lines noted but not yet drawn are dropped: cls, print, cls, print leaves one line to draw,
    // not two.
    asked_.lines.clear();
    asking_ = true;
    drawingPending();
}

void PictureBox::drawLine(HDC dc, const PrintedLine& line) { printLine(dc, line, font_.handle(dpi())); }

// The line goes to the window when there is no surface, joins the steps when some are waiting, and
// is otherwise drawn on the surface at once. Each way the position returns to the left edge and
// moves one line down: with 16-pixel lines, three prints after a clear land at y 0, 16 and 32.
void PictureBox::print(const std::wstring& text) {
    // The colour is resolved here, so a later change of foreColor_ leaves this line as it was
    // printed.
    PrintedLine line{text, currentX_, currentY_, resolveColor(foreColor_), font_.spec()};
    if (!surface_) {
        WindowDc dc(hwnd());
        drawLine(dc.get(), line);
        currentX_ = 0;
        currentY_ += font_.lineHeight(dc.get(), dpi());
        return;
    }
    currentX_ = 0;
    currentY_ += font_.lineHeight(surface_->dc(), dpi());
    // Drawn now, the line would be painted over by the background still waiting in asked_.
    if (asking_) {
        asked_.lines.push_back(std::move(line));
    } else {
        // On what the surface holds: drawn at once.
        drawLine(surface_->dc(), line);
        // kept_ takes the line too and so goes on telling what the surface holds; the line may be
        // moved from only once it is drawn.
        if (keptKnown_) kept_.lines.push_back(std::move(line));
        unshown_ = true;
    }
    drawingPending();
}

void PictureBox::drawAsked() {
    if (!asking_) return;
    asking_ = false;
    if (keptKnown_ && asked_ == kept_) return;
    surface_->resize(asked_.width, asked_.height, asked_.backColor);
    drawSteps(surface_->dc(), asked_, stepsFont_, dpi());
    std::swap(kept_, asked_);
    keptKnown_ = true;
    unshown_ = true;
}

// Null without persistent drawing. Waiting steps are drawn first, so that the caller draws on top
// of them. Ask for the surface again before each round of drawing: unshown_ is set here, not when
// the caller draws.
Surface* PictureBox::surface() {
    if (!surface_) return nullptr;
    drawAsked();
    // Whatever the caller draws is not told by the steps.
    keptKnown_ = false;
    unshown_ = true;
    drawingPending();
    return surface_.get();
}

void PictureBox::present() {
    WindowDc dc(hwnd());
    drawShown(dc.get());
    shown();
}

// Copies the surface as it stands, without steps still waiting; a caller that wants those runs
// drawAsked first.
void PictureBox::drawShown(HDC dc) const {
    if (surface_) BitBlt(dc, 0, 0, surface_->width(), surface_->height(), surface_->dc(), 0, 0, SRCCOPY);
    else paintBackground(dc, scaleWidth(), scaleHeight(), resolveColor(backColor_), picture_);
    paintParts(dc);
}

// The box's own pixels where they fit; a drawing its steps tell taken again at another resolution
// or size; one they do not tell stretched over the size.
void PictureBox::drawShownAt(HDC dc, Dpi at, SIZE size) {
    if (!surface_) {
        paintBackground(dc, size.cx, size.cy, resolveColor(backColor_), picture_);
    } else if (at == dpi() && size.cx == surface_->width() && size.cy == surface_->height()) {
        BitBlt(dc, 0, 0, size.cx, size.cy, surface_->dc(), 0, 0, SRCCOPY);
    } else if (keptKnown_) {
        const Surface& replay = replays_.at(kept_, {at, size});
        BitBlt(dc, 0, 0, size.cx, size.cy, replay.dc(), 0, 0, SRCCOPY);
    } else {
        SetStretchBltMode(dc, HALFTONE);
        StretchBlt(dc, 0, 0, size.cx, size.cy, surface_->dc(), 0, 0, surface_->width(), surface_->height(), SRCCOPY);
    }
    paintParts(dc);
}

void PictureBox::shown() {
    unshown_ = false;
    forgetUnwantedReplays();
    for (PictureMirror* mirror : mirrors_) mirror->showDrawing();
}

void PictureBox::forgetUnwantedReplays() {
    std::vector<ReplayedDrawings::Key> wanted;
    for (const PictureMirror* mirror : mirrors_) wanted.push_back({mirror->dpi(), mirror->clientSize()});
    replays_.keepOnly(wanted);
}

HCURSOR PictureBox::cursor() const { return LoadCursorW(nullptr, cursorFor(mousePointer_)); }

void PictureBox::showDrawingNow() {
    if (surface_) {
        drawAsked();
        if (unshown_) {
            present();
            return;
        }
    }
    Window::showDrawingNow();
}

// Brings the surface up to date but leaves the showing to the next WM_PAINT, where showDrawingNow
// presents it at once.
void PictureBox::settleDrawing() {
    if (!surface_) return;
    drawAsked();
    if (unshown_) invalidate();
}

// A kept drawing that its steps tell is drawn again at the new resolution: the same lines in the
// fonts they were printed in, each below the one before at its new height. One drawn on directly
// (a carrier's image) is pixels of its own and stays.
void PictureBox::onDpiChanged() {
    const bool told = surface_ && (asking_ || keptKnown_);
    DrawingSteps steps = asking_ ? asked_ : kept_;
    Control::onDpiChanged();
    if (told) {
        asked_ = stepsAt(steps, dpi(), SIZE{scaleWidth(), scaleHeight()}, surface_->dc(), stepsFont_);
        // Below the last line, in its font (where stepsAt left the font).
        currentY_ = asked_.lines.empty() ? 0 : asked_.lines.back().y + stepsFont_.lineHeight(surface_->dc(), dpi());
        asking_ = true;
        keptKnown_ = false;
        drawingPending();
    }
    relayOutParts();
    invalidate();
}

// The picture gets a copy of the pixels, so later drawing on the box does not change a picture
// already handed out.
PicturePtr PictureBox::image() {
    if (!surface_) throw Error(L"У рисунка нет постоянного изображения.");
    drawAsked();
    OwnedGdi copy(surface_->copyBitmap());
    PicturePtr picture = Picture::fromBitmap(asBitmap(copy));
    copy.release();  // the picture owns it now
    return picture;
}

void PictureBox::refresh() {
    if (surface_) {
        drawAsked();
        // Copies the surface even when unshown_ is clear, unlike showDrawingNow.
        present();
    } else {
        invalidate();
        UpdateWindow(hwnd());
    }
}

void PictureBox::paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd(), &ps);
    if (surface_) {
        // Steps noted since the last paint are drawn before the copy, or the window would show the
        // older drawing.
        if (asking_) runEvent([this] { drawAsked(); });
        BitBlt(dc, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left,
               ps.rcPaint.bottom - ps.rcPaint.top, surface_->dc(), ps.rcPaint.left, ps.rcPaint.top, SRCCOPY);
        // Only a paint that covers the whole surface counts as shown. On a 100 x 80 surface, an
        // update rectangle 40 rows high leaves unshown_ set and the mirrors untold.
        if (unshown_ && ps.rcPaint.left <= 0 && ps.rcPaint.top <= 0 && ps.rcPaint.right >= surface_->width() &&
            ps.rcPaint.bottom >= surface_->height())
            shown();
    } else {
        paintBackground(dc, scaleWidth(), scaleHeight(), resolveColor(backColor_), picture_);
    }
    paintParts(dc);
    EndPaint(hwnd(), &ps);
}

// The box's own events: x and y in its scale, pixels or twips.
void PictureBox::ownMouse(MouseAction action, int button, WPARAM keys, POINT p) {
    const MouseHandler& handler = action == MouseAction::Down ? onMouseDown
                                  : action == MouseAction::Move ? onMouseMove
                                                                : onMouseUp;
    if (!handler) return;
    short b = static_cast<short>(button);
    short s = static_cast<short>(shiftStateOf(keys));
    // At 96 DPI a pixel is 15 twips, so x = 10 is given as 10 or as 150.
    float x = static_cast<float>(scalePixels_ ? p.x : pixelsToTwips(p.x, dpi()));
    float y = static_cast<float>(scalePixels_ ? p.y : pixelsToTwips(p.y, dpi()));
    runEvent([&] { handler(b, s, x, y); });
}

void PictureBox::ownClick(POINT p) {
    RECT r{};
    GetClientRect(hwnd(), &r);
    // PtInRect leaves out the right and bottom edges: in a client area 100 pixels wide, x = 99
    // clicks and x = 100 does not.
    if (onClick && PtInRect(&r, p)) runEvent(onClick);
}

void PictureBox::ownDblClick() {
    if (onDblClick) runEvent(onDblClick);
}

void PictureBox::keyEvent(const KeyHandler& handler, WPARAM key) {
    if (!handler) return;
    short code = static_cast<short>(key);
    // Key messages do not carry the Shift and Ctrl state in wParam as mouse messages do, so it is
    // asked for here.
    short shift = static_cast<short>(shiftStateNow());
    runEvent([&] { handler(code, shift); });
}

// The key's ANSI code, as the event gives it.
void PictureBox::keyPress(WPARAM character) {
    if (!onKeyPress) return;
    const wchar_t wide = static_cast<wchar_t>(character);
    const std::string ansi = toAnsi(std::wstring_view(&wide, 1), CP_ACP);
    // The step through unsigned char keeps codes above 127 positive: byte 0xC6 gives 198, not -58.
    // A character that does not become exactly one byte passes its UTF-16 value.
    short code = ansi.size() == 1 ? static_cast<short>(static_cast<unsigned char>(ansi[0])) : static_cast<short>(wide);
    runEvent([&] { onKeyPress(code); });
}

LRESULT PictureBox::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;  // WM_PAINT covers the whole client area
        case WM_PAINT:
            paint();
            return 0;
        case WM_SIZE:
            if (surface_) {
                // Waiting steps carry the size noted with them, and drawAsked resizes the surface
                // to it. Run after the resize below, it would bring the old size back.
                if (asking_) runEvent([this] { drawAsked(); });
                surface_->resize(scaleWidth(), scaleHeight(), resolveColor(backColor_));
                // kept_ still tells the old size, and any strip gained holds only the back colour,
                // so the steps no longer match the pixels.
                keptKnown_ = false;
            }
            break;
        case WM_SETCURSOR:
            if (LOWORD(lParam) == HTCLIENT) {
                SetCursor(cursor());
                return TRUE;
            }
            break;
        case WM_LBUTTONDOWN:
            // Its key events then come from the keyboard itself; on a form that never takes
            // activation the focus would activate it all the same.
            if (!(GetWindowLongW(GetAncestor(hwnd(), GA_ROOT), GWL_EXSTYLE) & WS_EX_NOACTIVATE)) SetFocus(hwnd());
            routeMouse(message, wParam, lParam);
            return 0;
        case WM_KEYDOWN:
            keyEvent(onKeyDown, wParam);
            break;
        case WM_KEYUP:
            keyEvent(onKeyUp, wParam);
            break;
        case WM_CHAR:
            keyPress(wParam);
            break;
        default:
            // Messages without a case above are offered to routeMouse; those it does not take go
            // on to the default procedure.
            if (routeMouse(message, wParam, lParam)) return 0;
            break;
    }
    return defaultProcedure(message, wParam, lParam);
}

}  // namespace platform
