/*
 * Shows a picture box again in another window and hands mouse input there back to the box. A
 * mirror keeps no drawing of its own: it enters itself in the box's mirrors_ list, through which
 * the box pushes new drawings, frame and tooltip changes, while WM_PAINT pulls the drawing from
 * the box. Box and mirror may go in either order, since each destructor detaches from the other.
 * The form at the end hosts one mirror over its client area.
 */
#include "platform/drawn/picture_mirror.h"

#include "platform/win32/handles.h"

#include <algorithm>

namespace platform {
namespace {
constexpr wchar_t kPictureMirrorClass[] = L"VesmiraPictureMirror";
constexpr LONG kFrameStyle = WS_BORDER;
constexpr LONG kFrameExStyle = WS_EX_CLIENTEDGE;
}  // namespace

PictureMirror::PictureMirror(HWND parent, PictureBox& source) : source_(&source) {
    RECT place{};
    GetClientRect(parent, &place);
    // A DC of its own: a drawing shown on it reaches the screen without the system finding a DC
    // and where the window shows for it each time (several times less under Wine).
    createOwn(kPictureMirrorClass, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, parent, place, L"", nullptr, CS_OWNDC);
    // Listed once the window exists, because the box draws on the windows of listed mirrors.
    source.mirrors_.push_back(this);
    copyFrame();
    copyToolTip();
}

PictureMirror::~PictureMirror() {
    if (!source_) return;
    std::erase(source_->mirrors_, this);
    // Must follow the removal: the box keeps the replays that listed mirrors still want. Of two
    // mirrors with equal resolution and size, losing one keeps their shared replay.
    source_->forgetUnwantedReplays();
}

SIZE PictureMirror::clientSize() const {
    RECT r{};
    GetClientRect(hwnd(), &r);
    return SIZE{r.right, r.bottom};
}

void PictureMirror::onDpiChanged() {
    Control::onDpiChanged();
    invalidate();
}

void PictureMirror::sourceGone() {
    // From here the destructor leaves the box's list alone, and painting and mouse input skip the
    // box.
    source_ = nullptr;
    invalidate();
}

void PictureMirror::showDrawing() {
    WindowDc dc(hwnd());
    source_->drawShownAt(dc.get(), dpi(), clientSize());
}

// The frame is the box's window frame: the same styles make the same edges.
void PictureMirror::copyFrame() {
    const LONG style = GetWindowLongW(hwnd(), GWL_STYLE);
    const LONG ex = GetWindowLongW(hwnd(), GWL_EXSTYLE);
    const LONG sourceStyle = GetWindowLongW(source_->hwnd(), GWL_STYLE);
    const LONG sourceEx = GetWindowLongW(source_->hwnd(), GWL_EXSTYLE);
    // Takes over the border bit alone; the mirror's own WS_CHILD and WS_VISIBLE stay.
    SetWindowLongW(hwnd(), GWL_STYLE, (style & ~kFrameStyle) | (sourceStyle & kFrameStyle));
    SetWindowLongW(hwnd(), GWL_EXSTYLE, (ex & ~kFrameExStyle) | (sourceEx & kFrameExStyle));
    // Windows caches frame data, so the new styles need SWP_FRAMECHANGED to take effect.
    SetWindowPos(hwnd(), nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void PictureMirror::copyToolTip() {
    if (source_->toolTipText() != toolTip_.text()) toolTip_.set(hwnd(), source_->toolTipText());
}

void PictureMirror::paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd(), &ps);
    // Without a source, BeginPaint still validates the window, so WM_PAINT does not keep
    // returning.
    if (source_) source_->drawShownAt(dc, dpi(), clientSize());
    EndPaint(hwnd(), &ps);
}

void PictureMirror::ownMouse(MouseAction action, int button, WPARAM keys, POINT p) {
    if (source_) source_->ownMouse(action, button, keys, p);
}

void PictureMirror::ownClick(POINT p) {
    if (source_) source_->ownClick(p);
}

void PictureMirror::ownDblClick() {
    if (source_) source_->ownDblClick();
}

LRESULT PictureMirror::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT:
            paint();
            return 0;
        case WM_SETCURSOR:
            if (source_ && LOWORD(lParam) == HTCLIENT) {
                SetCursor(source_->cursor());
                return TRUE;
            }
            break;
        default:
            if (routeMouse(message, wParam, lParam)) return 0;
            break;
    }
    return defaultProcedure(message, wParam, lParam);
}

MirrorForm::MirrorForm(const Form& source, PictureBox& picture) : Form(source.builtFrom()), picture_(picture) {
    load({});
}

MirrorForm::~MirrorForm() = default;

void MirrorForm::createControls() { mirror_ = std::make_unique<PictureMirror>(hwnd(), picture_); }

// The mirror fills the form, as the box fills its own.
LRESULT MirrorForm::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // mirror_ is null until createControls has run, and a size message can come earlier.
    if (message == WM_SIZE && mirror_) mirror_->move(0, 0, LOWORD(lParam), HIWORD(lParam));
    return Form::handleMessage(message, wParam, lParam);
}

}  // namespace platform
