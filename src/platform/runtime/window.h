#pragma once
// Base of every window the runtime makes: one static window procedure finds the object (stored
// in the window's own bytes at WM_NCCREATE, or attached to a native control), forwards the
// messages it gets back from its parent (WM_COMMAND, scrolling, colouring), delivers the ticks
// of the timers it owns, and clears the link at WM_NCDESTROY. It also keeps which windows have
// drawing that is not on the screen yet, so a form's refresh shows just that.
#include "platform/win32/handles.h"

#include <map>
#include <string>

namespace platform {

class Timer;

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

    // What the window is called: its text, which the accessibility layer (and so a screen reader)
    // gives as its name and a window with a title bar shows there; one without draws it nowhere.
    void setName(const std::wstring& name);

    // Timers whose ticks this window's procedure delivers.
    void addTimer(Timer& timer);
    void removeTimer(Timer& timer);

    // Has the system paint this window (or a part, client pixels) at the next turn of the loop;
    // asks it once until that paint.
    void invalidate(const RECT* part = nullptr);
    // Puts on the screen now the drawing of every runtime window inside `top` (itself included)
    // that is not there yet.
    static void showPendingDrawing(HWND top);

protected:
    // A window of one of the runtime's own classes (registered on first use).
    void createOwn(const wchar_t* className, DWORD style, DWORD exStyle, HWND parent, const RECT& place,
                   const wchar_t* text = L"", HCURSOR cursor = nullptr);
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
    // Tells the runtime's windows inside this one: a child gets no message when its parent is
    // shown or hidden.
    void visibilityChangedBelow();

private:
    static LRESULT CALLBACK ownProcedure(HWND, UINT, WPARAM, LPARAM);
    static LRESULT CALLBACK nativeProcedure(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
    LRESULT dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    void attach(HWND hwnd);

    OwnedWindow hwnd_;
    bool native_ = false;
    bool pending_ = false;
    bool invalidated_ = false;
    bool wholeInvalidated_ = false;
    std::map<UINT_PTR, Timer*> timers_;
};

}  // namespace platform
