#pragma once
// Base of every window the runtime makes: one static window procedure finds the object (stored
// in the window's own bytes at WM_NCCREATE, or attached to a native control), forwards the
// messages it gets back from its parent (WM_COMMAND, scrolling, colouring), and clears the link at
// WM_NCDESTROY. It also keeps which windows have drawing that is not on the screen yet, so a form's refresh shows just that. Each window has
// the resolution its pixels are at: a child its parent's, a form its own (form.h).
#include "platform/win32/handles.h"
#include "platform/win32/screen.h"

#include <string>

namespace platform {

class Window {
public:
    Window() = default;
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    HWND hwnd() const { return hwnd_.get(); }
    void destroyWindow() { hwnd_.reset(); }

    // The wrapper of a window the runtime made, or null.
    static Window* fromHandle(HWND hwnd);

    // The resolution the window's pixels are at.
    Dpi dpi() const { return dpi_; }
    // The same of any window: a runtime window's own, the system's word on any other's.
    static Dpi dpiOf(HWND hwnd);
    // What the window is called: its text, which the accessibility layer (and so a screen reader)
    // gives as its name and a window with a title bar shows there; one without draws it nowhere.
    void setName(const std::wstring& name);
    std::wstring name() const;

    // Has the system paint this window (or a part, client pixels) at the next turn of the loop;
    // asks it once until that paint.
    void invalidate(const RECT* part = nullptr);
    // Puts on the screen now the drawing of every runtime window inside `top` (itself included)
    // that is not there yet.
    static void showPendingDrawing(HWND top);

protected:
    // A window of one of the runtime's own classes (registered on first use, with `classStyle`
    // beside double clicks).
    void createOwn(const wchar_t* className, DWORD style, DWORD exStyle, HWND parent, const RECT& place,
                   const wchar_t* text = L"", HCURSOR cursor = nullptr, UINT classStyle = 0);
    // A native control, subclassed so this object sees its messages.
    void createNative(const wchar_t* className, DWORD style, DWORD exStyle, HWND parent, const RECT& place,
                      const wchar_t* text = L"");

    // Handles a message; the default passes it on.
    virtual LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // A notification the parent reflected back to this control (WM_COMMAND, WM_HSCROLL, ...).
    virtual bool handleReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    LRESULT defaultProcedure(UINT message, WPARAM wParam, LPARAM lParam);

    // Notes that this window has drawing the screen lacks; the loop's next turn, or a refresh of
    // its form before that, calls the two below.
    void drawingPending();
    // Puts the pending drawing on the screen now; by default the system paints what was invalidated.
    virtual void showDrawingNow();
    // At the loop's turn: makes sure a paint will come for what is pending.
    virtual void settleDrawing() {}

    // This window or one of its ancestors was shown or hidden.
    virtual void onVisibilityChanged() {}
    // Puts this window and every runtime window inside it at another resolution; then each of the
    // windows inside, parents before children, lays itself out again at it.
    void changeDpiOfTree(Dpi dpi);
    // The window's resolution changed: what it made for the old one it makes anew.
    virtual void onDpiChanged() {}
    // Tells the runtime's windows inside this one: a child gets no message when its parent is
    // shown or hidden.
    void visibilityChangedBelow();

private:
    static LRESULT CALLBACK ownProcedure(HWND, UINT, WPARAM, LPARAM);
    static LRESULT CALLBACK nativeProcedure(HWND, UINT, WPARAM, LPARAM);
    LRESULT dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    void attach(HWND hwnd);

    OwnedWindow hwnd_;
    Dpi dpi_;
    bool native_ = false;
    // A native control's own procedure, which this one was put in front of.
    WNDPROC nativeDefault_ = nullptr;
    bool pending_ = false;
    bool invalidated_ = false;
    bool wholeInvalidated_ = false;
};

}  // namespace platform
