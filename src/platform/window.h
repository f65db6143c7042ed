#pragma once
// Base of every window the runtime makes: one static window procedure finds the object (stored
// at WM_NCCREATE, or attached to a native control), forwards the messages it gets back from its
// parent (WM_COMMAND, scrolling, colouring), delivers the ticks of the timers it owns, and
// clears the link at WM_NCDESTROY.
#include "platform/handles.h"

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

    // Timers whose ticks this window's procedure delivers.
    void addTimer(Timer& timer);
    void removeTimer(Timer& timer);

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
    std::map<UINT_PTR, Timer*> timers_;
};

}  // namespace platform
