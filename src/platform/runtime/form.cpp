#include "platform/runtime/form.h"

#include "platform/runtime/control.h"
#include "platform/runtime/timer.h"
#include "platform/win32/dpi.h"
#include "platform/win32/errors.h"

namespace platform {
namespace {

constexpr wchar_t kFormClass[] = L"VesmiraForm";

DWORD styleOf(const FormDesign& d) {
    // A title bar when there is a caption or a control box to show; windows with one are
    // overlapped, so the window manager may place them.
    const bool titled = d.border != FormBorder::None && (!d.caption.empty() || d.controlBox);
    DWORD style = WS_CLIPCHILDREN | (titled ? WS_OVERLAPPED | WS_CAPTION : WS_POPUP);
    switch (d.border) {
        case FormBorder::None: break;
        case FormBorder::FixedSingle: style |= WS_BORDER; break;
        case FormBorder::Sizable: style |= WS_THICKFRAME; break;
        case FormBorder::FixedDialog: style |= WS_DLGFRAME; break;
    }
    if (titled && d.controlBox) style |= WS_SYSMENU;
    if (titled && d.minButton) style |= WS_MINIMIZEBOX;
    if (titled && d.maxButton) style |= WS_MAXIMIZEBOX;
    return style;
}

DWORD exStyleOf(const FormDesign& d) {
    DWORD ex = d.showInTaskbar ? WS_EX_APPWINDOW : WS_EX_TOOLWINDOW;
    if (d.border == FormBorder::FixedDialog) ex |= WS_EX_DLGMODALFRAME;
    if (d.dialogKeys) ex |= WS_EX_CONTROLPARENT;
    if (!d.takesActivation) ex |= WS_EX_NOACTIVATE;
    if (d.aboveTaskbar) ex |= WS_EX_TOPMOST;
    return ex;
}

// The form whose Activate ran last, while it is shown.
HWND lastActivated = nullptr;

// The dialog form whose keyboard navigation a message belongs to, or null.
HWND dialogOf(const MSG& msg) {
    if (!msg.hwnd || msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST) return nullptr;
    HWND root = GetAncestor(msg.hwnd, GA_ROOT);
    if (!root || !Window::fromHandle(root)) return nullptr;
    return (GetWindowLongW(root, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) ? root : nullptr;
}

}  // namespace

void deliverMessage(MSG& msg) {
    if (HWND dialog = dialogOf(msg); dialog && IsDialogMessageW(dialog, &msg)) return;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

Form::Form(FormDesign design) : design_(std::move(design)) {}

Form::~Form() = default;

// Placed first at the screen's resolution; the window's own, its monitor's, is known once it is
// made, and the form is placed again at that before anything goes into it.
void Form::load(std::function<void()> requestUnload) {
    requestUnload_ = std::move(requestUnload);
    Dpi dpi = systemDpi();
    for (int pass = 0; pass < 2; ++pass) {
        const SIZE size = outerSize(dpi);
        int x = CW_USEDEFAULT, y = CW_USEDEFAULT;
        if (design_.startUp == StartUpPosition::Manual) {
            x = twipsToPixels(design_.left, dpi);
            y = twipsToPixels(design_.top, dpi);
        } else if (design_.startUp == StartUpPosition::CenterScreen) {
            RECT work{};
            SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
            x = work.left + (work.right - work.left - size.cx) / 2;
            y = work.top + (work.bottom - work.top - size.cy) / 2;
        }
        if (!hwnd()) {
            createOwn(kFormClass, styleOf(design_), exStyleOf(design_), nullptr,
                      RECT{x, y, x + size.cx, y + size.cy}, design_.caption.c_str());
        } else {
            changeDpiOfTree(dpi);
            const UINT keep = x == CW_USEDEFAULT ? SWP_NOMOVE : 0;
            SetWindowPos(hwnd(), nullptr, x, y, size.cx, size.cy, keep | SWP_NOZORDER | SWP_NOACTIVATE);
            fitClientToDesign(dpi);
        }
        const Dpi own = windowDpi(hwnd());
        if (own == dpi) break;
        dpi = own;
    }
    createControls();
    lowerControlsThatLieBeneath(hwnd());
    layoutAligned();
    onLoad();
}

void Form::activated(HWND form) {
    auto* target = dynamic_cast<Form*>(Window::fromHandle(form));
    if (!target || form == lastActivated || GetActiveWindow() != form || !IsWindowVisible(form)) return;
    lastActivated = form;
    target->onActivate();
}

void Form::unloadNow() {
    onUnload();
    destroyWindow();
}

// The clock face is shown again on every tick: a form shown already is left as it is, and the
// controls inside hear only of a change.
void Form::show() {
    if (GetWindowLongW(hwnd(), GWL_STYLE) & WS_VISIBLE) return;
    // The taskbar may have come above it since it was made (activated, or given its topmost
    // style back).
    if (design_.aboveTaskbar) SetWindowPos(hwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ShowWindow(hwnd(), design_.takesActivation ? SW_SHOW : SW_SHOWNA);
    visibilityChangedBelow();
    Timer::visibilityChanged();
}

// Shown again, it becomes the active form anew.
void Form::hide() {
    if (hwnd() == lastActivated) lastActivated = nullptr;
    if (!ShowWindow(hwnd(), SW_HIDE)) return;
    visibilityChangedBelow();
    Timer::visibilityChanged();
}

bool Form::visible() const { return IsWindowVisible(hwnd()) != FALSE; }

bool Form::topLevel() const { return GetAncestor(hwnd(), GA_PARENT) == GetDesktopWindow(); }

// A window destroyed by the system says so (its handle is let go at WM_NCDESTROY); one that
// went with another process's window may leave a handle that names nothing.
bool Form::windowLost() const { return !IsWindow(hwnd()); }

void Form::floatOver(HWND anchor, FloatingPlace::Placement place) {
    GetWindowRect(hwnd(), &placeBeforeFloating_);
    floating_ = std::make_unique<FloatingPlace>(*this, anchor, std::move(place));
}

// Back at the place it had before, which inside a window becomes its offset there.
void Form::stopFloating() {
    if (!floating_) return;
    floating_.reset();
    SetWindowPos(hwnd(), HWND_NOTOPMOST, placeBeforeFloating_.left, placeBeforeFloating_.top, 0, 0,
                 SWP_NOSIZE | SWP_NOACTIVATE);
}

bool Form::followAnchor() {
    if (floating_) return floating_->follow();
    followHostDpi();
    return true;
}

// Inside another program's window the form is at that window's resolution: one look a poll.
void Form::followHostDpi() {
    const HWND host = GetAncestor(hwnd(), GA_PARENT);
    if (host && host != GetDesktopWindow()) followDpi(windowDpi(host));
}

void Form::followDpi(Dpi dpi) {
    if (dpi != this->dpi()) layOutAt(dpi, nullptr);
}

SIZE Form::outerSize(Dpi dpi) const {
    RECT outer{0, 0, twipsToPixels(design_.clientWidth, dpi), twipsToPixels(design_.clientHeight, dpi)};
    adjustWindowRect(outer, styleOf(design_), exStyleOf(design_), dpi);
    return SIZE{set_.width ? twipsToPixels(*set_.width, dpi) : outer.right - outer.left,
                set_.height ? twipsToPixels(*set_.height, dpi) : outer.bottom - outer.top};
}

POINT Form::placeAtNewDpi(const RECT& suggested, SIZE) { return POINT{suggested.left, suggested.top}; }

// The same layout as the first, at another resolution: what lies inside first, then the form's own
// size, its place on the screen where the system or the form's rule puts it, inside another
// program's window where Left and Top put it.
void Form::layOutAt(Dpi dpi, const RECT* suggested) {
    changeDpiOfTree(dpi);
    relayOutParts();
    const SIZE size = outerSize(dpi);
    RECT r = windowRect();
    POINT at{r.left, r.top};
    if (suggested) {
        at = placeAtNewDpi(*suggested, size);
    } else if (!topLevel()) {
        if (set_.left) at.x = twipsToPixels(*set_.left, dpi);
        if (set_.top) at.y = twipsToPixels(*set_.top, dpi);
    }
    placeWindow(at.x, at.y, size.cx, size.cy);
    fitClientToDesign(dpi);
    layoutAligned();
    if (floating_) floating_->placeAgain();
    invalidate();
}

// The frame and title bar the system draws may differ from what it said they would take (Wine
// draws them at the screen's resolution whatever the window's): the client area is what the
// design gives.
void Form::fitClientToDesign(Dpi dpi) {
    RECT client{};
    GetClientRect(hwnd(), &client);
    const int dx = set_.width ? 0 : twipsToPixels(design_.clientWidth, dpi) - client.right;
    const int dy = set_.height ? 0 : twipsToPixels(design_.clientHeight, dpi) - client.bottom;
    if (dx == 0 && dy == 0) return;
    const RECT r = windowRect();
    placeWindow(r.left, r.top, r.right - r.left + dx, r.bottom - r.top + dy);
}

void Form::refresh() {
    // Only what the runtime drew or invalidated since: with nothing changed a refresh costs nothing.
    showPendingDrawing(hwnd());
}

RECT Form::windowRect() const {
    RECT r{};
    GetWindowRect(hwnd(), &r);
    // Inside another window (the face put into a taskbar's stays a popup window) the place counts
    // from that window's client area, as SetWindowPos takes it.
    if (HWND parent = GetAncestor(hwnd(), GA_PARENT); parent && parent != GetDesktopWindow())
        MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

void Form::placeWindow(int x, int y, int cx, int cy) {
    SetWindowPos(hwnd(), nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The twips last set while they still give the pixels the form has; else the pixels in twips.
int Form::twipsOf(const std::optional<int>& set, int pixels) const {
    return set && twipsToPixels(*set, dpi()) == pixels ? *set : pixelsToTwips(pixels, dpi());
}

int Form::left() const { return twipsOf(set_.left, windowRect().left); }
int Form::top() const { return twipsOf(set_.top, windowRect().top); }
int Form::width() const { const RECT r = windowRect(); return twipsOf(set_.width, r.right - r.left); }
int Form::height() const { const RECT r = windowRect(); return twipsOf(set_.height, r.bottom - r.top); }

void Form::setLeft(int twips) {
    set_.left = twips;
    const RECT r = windowRect();
    placeWindow(twipsToPixels(twips, dpi()), r.top, r.right - r.left, r.bottom - r.top);
}
void Form::setTop(int twips) {
    set_.top = twips;
    const RECT r = windowRect();
    placeWindow(r.left, twipsToPixels(twips, dpi()), r.right - r.left, r.bottom - r.top);
}
void Form::setWidth(int twips) {
    set_.width = twips;
    const RECT r = windowRect();
    placeWindow(r.left, r.top, twipsToPixels(twips, dpi()), r.bottom - r.top);
}
void Form::setHeight(int twips) {
    set_.height = twips;
    const RECT r = windowRect();
    placeWindow(r.left, r.top, r.right - r.left, twipsToPixels(twips, dpi()));
}

int Form::scaleWidthPixels() const { RECT r{}; GetClientRect(hwnd(), &r); return r.right; }
int Form::scaleHeightPixels() const { RECT r{}; GetClientRect(hwnd(), &r); return r.bottom; }

void Form::popupMenu(HMENU menu, UINT flags, int x, int y, UINT defaultItem) {
    if (defaultItem) SetMenuDefaultItem(menu, defaultItem, FALSE);
    TrackPopupMenuEx(menu, flags, x, y, hwnd(), nullptr);
}

void Form::alignTop(HWND control) {
    alignedTop_.push_back(control);
    layoutAligned();
}

void Form::layoutAligned() {
    if (!hwnd()) return;
    for (HWND control : alignedTop_) {
        RECT r{};
        GetWindowRect(control, &r);
        SetWindowPos(control, nullptr, 0, 0, scaleWidthPixels(), r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

LRESULT Form::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NCCREATE:
            scaleNonClientArea(hwnd());
            break;
        case kDpiChangedMessage: {
            const Dpi dpi{LOWORD(wParam)};
            const RECT suggested = *reinterpret_cast<const RECT*>(lParam);
            // A floating form has the resolution of the window it floats over, wherever it is.
            runEvent([&] {
                if (floating_) followAnchor();
                else layOutAt(dpi, &suggested);
            });
            return 0;
        }
        case kDpiChangedAfterParentMessage:
            runEvent([this] { followHostDpi(); });
            break;
        case WM_ERASEBKGND:
            return 1;  // WM_PAINT covers what it is asked to: a drawn part may have gone from there
        case WM_PAINT:
            paintOnBackColor(design_.backColor);
            return 0;
        case WM_SIZE:
            layoutAligned();
            break;
        case WM_ACTIVATE:
            // An event of its own, after the handler that made the form active has finished
            // (a form shown from a handler becomes active when that handler is done).
            if (LOWORD(wParam) != WA_INACTIVE) {
                const HWND self = hwnd();
                deferToLoop([self] { activated(self); });
            }
            break;
        case WM_MOUSEACTIVATE:
            // Wine does not look at the style on a click: the form says so itself.
            if (!design_.takesActivation) return MA_NOACTIVATE;
            break;
        case WM_DESTROY:
            if (hwnd() == lastActivated) lastActivated = nullptr;
            break;
        case WM_CLOSE:
            runEvent([this] { if (requestUnload_) requestUnload_(); });
            return 0;
        default:
            if (routeMouse(message, wParam, lParam)) return 0;
            break;
    }
    return defaultProcedure(message, wParam, lParam);
}

}  // namespace platform
