#pragma once
// Move-only owners for every kind of Win32 handle the program holds. Each owner kind keeps a
// count of the handles it holds alive, so tests can see leaks on any Windows (Wine's
// GetGuiResources answers 0).
#include <windows.h>

#include <utility>

namespace platform {

enum class HandleKind { Window, Gdi, Dc, Icon, Kernel, Picture, Count };

// Live handles held by the owners below, by kind.
long liveHandles(HandleKind kind);

namespace detail {
void countHandle(HandleKind kind, int delta);
}

template <typename H, HandleKind Kind, void (*Close)(H)>
class Owned {
public:
    Owned() = default;
    explicit Owned(H h) : h_(h) { if (h_) detail::countHandle(Kind, +1); }
    Owned(Owned&& o) noexcept : h_(std::exchange(o.h_, nullptr)) {}
    Owned& operator=(Owned&& o) noexcept {
        if (this != &o) { reset(); h_ = std::exchange(o.h_, nullptr); }
        return *this;
    }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() { reset(); }

    H get() const { return h_; }
    explicit operator bool() const { return h_ != nullptr; }
    void reset(H h = nullptr) {
        // Cleared before closing: closing a window can re-enter and release it.
        if (H old = std::exchange(h_, nullptr)) { Close(old); detail::countHandle(Kind, -1); }
        h_ = h;
        if (h_) detail::countHandle(Kind, +1);
    }
    // Gives up ownership without closing (the system took the handle over).
    H release() {
        if (h_) detail::countHandle(Kind, -1);
        return std::exchange(h_, nullptr);
    }

private:
    H h_ = nullptr;
};

namespace detail {
inline void destroyWindow(HWND h) { DestroyWindow(h); }
inline void deleteGdi(HGDIOBJ h) { DeleteObject(h); }
inline void deleteDc(HDC h) { DeleteDC(h); }
inline void destroyIcon(HICON h) { DestroyIcon(h); }
inline void closeKernel(HANDLE h) { CloseHandle(h); }
}  // namespace detail

using OwnedWindow = Owned<HWND, HandleKind::Window, detail::destroyWindow>;
using OwnedGdi = Owned<HGDIOBJ, HandleKind::Gdi, detail::deleteGdi>;
using OwnedDc = Owned<HDC, HandleKind::Dc, detail::deleteDc>;
using OwnedIcon = Owned<HICON, HandleKind::Icon, detail::destroyIcon>;
using OwnedKernel = Owned<HANDLE, HandleKind::Kernel, detail::closeKernel>;

// Typed views of an owned GDI object.
inline HFONT asFont(const OwnedGdi& g) { return static_cast<HFONT>(g.get()); }
inline HBITMAP asBitmap(const OwnedGdi& g) { return static_cast<HBITMAP>(g.get()); }
inline HBRUSH asBrush(const OwnedGdi& g) { return static_cast<HBRUSH>(g.get()); }

// An object selected into a DC for the guard's lifetime.
class Selected {
public:
    Selected(HDC dc, HGDIOBJ obj) : dc_(dc), old_(SelectObject(dc, obj)) {}
    ~Selected() { SelectObject(dc_, old_); }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    HDC dc_;
    HGDIOBJ old_;
};

// A window's DC borrowed with GetDC.
class WindowDc {
public:
    explicit WindowDc(HWND hwnd) : hwnd_(hwnd), dc_(GetDC(hwnd)) {}
    ~WindowDc() { if (dc_) ReleaseDC(hwnd_, dc_); }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    HDC get() const { return dc_; }

private:
    HWND hwnd_;
    HDC dc_;
};

}  // namespace platform
