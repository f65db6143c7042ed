#include "platform/runtime/window.h"

#include "platform/runtime/app.h"
#include "platform/runtime/common_controls.h"
#include "platform/win32/dpi.h"
#include "platform/win32/errors.h"
#include "platform/win32/program.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

// Native controls carry their object as a property; the runtime's own windows in their own
// bytes, which are read without asking the system's server.
constexpr wchar_t kObjectProperty[] = L"Vesmira.Window";
constexpr int kObjectSlot = 0;

void registerOnce(const wchar_t* className, WNDPROC procedure, HCURSOR cursor, UINT classStyle) {
    WNDCLASSEXW existing{sizeof(existing)};
    // The first registration of a name decides its cursor and style; later calls with other values
    // change nothing.
    if (GetClassInfoExW(programInstance(), className, &existing)) return;
    WNDCLASSEXW wc{sizeof(wc)};
    wc.style = CS_DBLCLKS | classStyle;
    wc.cbWndExtra = sizeof(Window*);
    wc.lpfnWndProc = procedure;
    wc.hInstance = programInstance();
    wc.hCursor = cursor ? cursor : LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = className;
    if (!RegisterClassExW(&wc))
        failWithSystemError(L"Не удалось зарегистрировать класс окна.", className, GetLastError());
}

bool isReflected(UINT message) {
    switch (message) {
        case WM_COMMAND: case WM_NOTIFY: case WM_HSCROLL: case WM_VSCROLL:
        case WM_CTLCOLORBTN: case WM_CTLCOLOREDIT: case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORSCROLLBAR: case WM_CTLCOLORSTATIC: case WM_DRAWITEM:
            return true;
        default:
            return false;
    }
}

// The child a parent's notification is about.
HWND reflectedChild(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NOTIFY: return reinterpret_cast<NMHDR*>(lParam)->hwndFrom;
        case WM_DRAWITEM: return reinterpret_cast<DRAWITEMSTRUCT*>(lParam)->hwndItem;
        // lParam is 0 for a menu command or a window's own scroll bar; fromHandle then gives null
        // and the message stays with the parent.
        default: (void)wParam; return reinterpret_cast<HWND>(lParam);
    }
}

BOOL CALLBACK collectChild(HWND child, LPARAM out) {
    reinterpret_cast<std::vector<HWND>*>(out)->push_back(child);
    // TRUE keeps the enumeration going, which covers descendants at every depth.
    return TRUE;
}

// Windows with drawing the screen lacks, and whether the loop's turn is asked for already.
std::vector<Window*>& pendingWindows() {
    static std::vector<Window*> windows;
    return windows;
}
// True from asking for a turn until that turn begins, so many marked windows share one.
bool settleQueued = false;

// `w` is `top` or inside it. Walked up from `w`, which asks the system's server nothing while the
// windows are the program's own; IsChild asks it for the whole line of parents of a window inside
// another program's (the face in a taskbar's clock) at every tick.
bool within(HWND top, HWND w) {
    for (; w && w != GetDesktopWindow(); w = GetAncestor(w, GA_PARENT))
        if (w == top) return true;
    return false;
}

}  // namespace

Window::~Window() {
    destroyWindow();
    // Done after the window is destroyed, as a message handled on the way may still mark it; a
    // pointer left in the list would be followed later.
    if (pending_) std::erase(pendingWindows(), this);
}

Window* Window::fromHandle(HWND hwnd) {
    if (!hwnd) return nullptr;
    // Other classes may use their extra bytes for their own data, so the slot is read only where
    // the class procedure is ownProcedure.
    if (static_cast<ULONG_PTR>(GetClassLongPtrW(hwnd, GCLP_WNDPROC)) == reinterpret_cast<ULONG_PTR>(&ownProcedure))
        return reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, kObjectSlot));
    return static_cast<Window*>(GetPropW(hwnd, kObjectProperty));
}

Dpi Window::dpiOf(HWND hwnd) {
    if (const Window* w = fromHandle(hwnd)) return w->dpi();
    return hwnd ? windowDpi(hwnd) : systemDpi();
}

void Window::attach(HWND hwnd) {
    SetPropW(hwnd, kObjectProperty, this);
}

void Window::createOwn(const wchar_t* className, DWORD style, DWORD exStyle, HWND parent, const RECT& place,
                       const wchar_t* text, HCURSOR cursor, UINT classStyle) {
    registerOnce(className, ownProcedure, cursor, classStyle);
    // Set before creation, because messages arriving during CreateWindowExW may already ask for
    // dpi().
    dpi_ = dpiOf(parent);
    HWND hwnd = CreateWindowExW(exStyle, className, text, style, place.left, place.top,
                                place.right - place.left, place.bottom - place.top, parent, nullptr,
                                programInstance(), this);
    // The owner took the handle at WM_NCCREATE.
    if (!hwnd) failWithSystemError(L"Не удалось создать окно.", className, GetLastError());
}

void Window::createNative(const wchar_t* className, DWORD style, DWORD exStyle, HWND parent, const RECT& place,
                          const wchar_t* text) {
    needCommonControls();
    dpi_ = dpiOf(parent);
    HWND hwnd = CreateWindowExW(exStyle, className, text, style, place.left, place.top,
                                place.right - place.left, place.bottom - place.top, parent, nullptr,
                                programInstance(), nullptr);
    if (!hwnd) failWithSystemError(L"Не удалось создать элемент управления.", className, GetLastError());
    native_ = true;
    attach(hwnd);
    nativeDefault_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&nativeProcedure)));
    hwnd_.reset(hwnd);
}

void Window::setName(const std::wstring& name) { SetWindowTextW(hwnd(), name.c_str()); }

std::wstring Window::name() const {
    // One extra place is for the terminating null, and the resize cuts to what was copied: "Save"
    // gets a buffer of 5 and ends at 4. The reported length may exceed the real one.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(hwnd())) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(hwnd(), text.data(), static_cast<int>(text.size()))));
    return text;
}

void Window::invalidate(const RECT* part) {
    // Once the whole window is invalid, further areas add nothing until the paint; after a mere
    // part, other parts still go through.
    if (!hwnd() || wholeInvalidated_) return;
    InvalidateRect(hwnd(), part, FALSE);
    invalidated_ = true;
    wholeInvalidated_ = part == nullptr;
    drawingPending();
}

void Window::drawingPending() {
    if (pending_) return;
    pending_ = true;
    pendingWindows().push_back(this);
    if (settleQueued) return;
    settleQueued = true;
    deferToLoop([] {
        // Cleared before any window is settled, so a failure in settleDrawing does not keep later
        // calls from asking for a new turn.
        settleQueued = false;
        auto& pending = pendingWindows();
        while (!pending.empty()) {
            Window* w = pending.back();
            pending.pop_back();
            // Unlisted and unmarked before the call, so settleDrawing may mark this or another
            // window again and the loop picks it up.
            w->pending_ = false;
            if (w->hwnd()) w->settleDrawing();
        }
    });
}

void Window::showDrawingNow() {
    // UpdateWindow sends WM_PAINT straight to the procedure instead of waiting for the queue.
    if (invalidated_) UpdateWindow(hwnd());
}

void Window::showPendingDrawing(HWND top) {
    // One at a time: showing may make another window pending.
    auto& pending = pendingWindows();
    for (;;) {
        auto it = std::find_if(pending.begin(), pending.end(), [top](const Window* w) {
            return within(top, w->hwnd());
        });
        if (it == pending.end()) return;
        Window* w = *it;
        pending.erase(it);
        w->pending_ = false;
        w->showDrawingNow();
    }
}

void Window::visibilityChangedBelow() {
    // Collected first: a handler may throw, and nothing may cross the system's enumeration.
    std::vector<HWND> below;
    EnumChildWindows(hwnd(), collectChild, reinterpret_cast<LPARAM>(&below));
    for (HWND child : below)
        if (Window* w = fromHandle(child)) w->onVisibilityChanged();
}

void Window::changeDpiOfTree(Dpi dpi) {
    std::vector<HWND> below;
    EnumChildWindows(hwnd(), collectChild, reinterpret_cast<LPARAM>(&below));
    // All first: a window laying itself out may measure the windows inside it.
    dpi_ = dpi;
    for (HWND child : below)
        if (Window* w = fromHandle(child)) w->dpi_ = dpi;
    // Handles are looked up afresh, as an earlier onDpiChanged may have destroyed a later window;
    // fromHandle then gives null.
    for (HWND child : below)
        if (Window* w = fromHandle(child)) w->onDpiChanged();
}

LRESULT Window::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return defaultProcedure(message, wParam, lParam);
}

bool Window::handleReflected(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

LRESULT Window::defaultProcedure(UINT message, WPARAM wParam, LPARAM lParam) {
    return native_ ? CallWindowProcW(nativeDefault_, hwnd(), message, wParam, lParam)
                   : DefWindowProcW(hwnd(), message, wParam, lParam);
}

LRESULT Window::dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        // The paint validates the whole update region, whatever asked for it.
        const LRESULT result = handleMessage(message, wParam, lParam);
        invalidated_ = false;
        wholeInvalidated_ = false;
        return result;
    }
    if (isReflected(message)) {
        if (Window* child = fromHandle(reflectedChild(message, wParam, lParam)); child && child != this) {
            LRESULT result = 0;
            if (child->handleReflected(message, wParam, lParam, result)) return result;
        }
    }
    return handleMessage(message, wParam, lParam);
}

LRESULT CALLBACK Window::ownProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(hwnd, kObjectSlot, reinterpret_cast<LONG_PTR>(self));
        // Taken this early so that handlers running during creation can already use hwnd().
        self->hwnd_.reset(hwnd);
    }
    auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, kObjectSlot));
    // Some messages, such as WM_GETMINMAXINFO, can arrive before WM_NCCREATE, when the slot is
    // still 0.
    if (!self) return DefWindowProcW(hwnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, kObjectSlot, 0);
        // Released, not reset: the system is already destroying the window, and the object must
        // only let go of the handle.
        self->hwnd_.release();
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    return self->dispatch(message, wParam, lParam);
}

LRESULT CALLBACK Window::nativeProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = static_cast<Window*>(GetPropW(hwnd, kObjectProperty));
    if (message == WM_NCDESTROY) {
        // The class's own procedure back, as the control had it, for its last message.
        const WNDPROC own = self->nativeDefault_;
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(own));
        RemovePropW(hwnd, kObjectProperty);
        self->hwnd_.release();
        return CallWindowProcW(own, hwnd, message, wParam, lParam);
    }
    // Being destroyed by its owner, which has let go of the handle already: the rest is the
    // control's own, with the handle they are for.
    if (!self->hwnd()) return CallWindowProcW(self->nativeDefault_, hwnd, message, wParam, lParam);
    return self->dispatch(message, wParam, lParam);
}

}  // namespace platform
