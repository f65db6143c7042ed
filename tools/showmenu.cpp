// For screenshots of a running clock: moves its face to where a taskbar clock sits (the
// bottom-right corner of the work area), opens its popup menu with a right click and rests the
// pointer on Options. Prints the screen rectangle around the face and the menu as WxH+X+Y,
// the form ImageMagick's -crop takes.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

constexpr int kMargin = 12;
constexpr int kTwipsPerInch = 1440;
// The Options button's middle inside the menu, twips.
constexpr int kOptionsX = 720 + 1575 / 2;
constexpr int kOptionsY = 1560 + 255 / 2;

enum class Form { Face, Menu, About };

struct Search {
    bool visible;
    Form form;
    HWND found = nullptr;
};

BOOL CALLBACK look(HWND w, LPARAM p) {
    auto* s = reinterpret_cast<Search*>(p);
    wchar_t cls[32] = {}, text[32] = {};
    GetClassNameW(w, cls, 32);
    GetWindowTextW(w, text, 32);
    if (std::wstring(cls) != L"VesmiraForm" || (IsWindowVisible(w) != FALSE) != s->visible) return TRUE;
    const Form form = std::wstring(text) == L"frmMenu"                ? Form::Menu
                      : (GetWindowLongW(w, GWL_STYLE) & WS_DLGFRAME) ? Form::About
                                                                     : Form::Face;
    if (form != s->form) return TRUE;
    s->found = w;
    return FALSE;
}

HWND waitForForm(bool visible, Form form, DWORD milliseconds) {
    for (DWORD waited = 0; waited <= milliseconds; waited += 50) {
        Search s{visible, form};
        EnumWindows(look, reinterpret_cast<LPARAM>(&s));
        if (s.found) return s.found;
        Sleep(50);
    }
    return nullptr;
}

bool waitGone(HWND w, DWORD milliseconds) {
    for (DWORD waited = 0; waited <= milliseconds; waited += 50) {
        if (!IsWindow(w)) return true;
        Sleep(50);
    }
    return false;
}

// Moves the pointer and waits until the system reports it there: on a fresh X display a warp
// can be undone by a motion event still on its way.
void pointAt(int x, int y) {
    for (int tries = 0; tries < 40; ++tries) {
        SetCursorPos(x, y);
        Sleep(50);
        POINT p{};
        GetCursorPos(&p);
        if (p.x == x && p.y == y) return;
    }
}

void mouse(DWORD down, DWORD up) {
    INPUT input[2]{};
    input[0].type = input[1].type = INPUT_MOUSE;
    input[0].mi.dwFlags = down;
    input[1].mi.dwFlags = up;
    SendInput(2, input, sizeof(INPUT));
}

RECT rectOf(HWND w) {
    RECT r{};
    GetWindowRect(w, &r);
    return r;
}

int fail(const char* why) {
    std::fprintf(stderr, "showmenu: %s\n", why);
    return 1;
}

}  // namespace

int main() {
    HWND face = waitForForm(true, Form::Face, 15000);
    if (!face) return fail("no clock face");
    // The About box is made once the start-up menu has taken its place at the pointer; that
    // menu unloads once the pointer is right of it.
    if (!waitForForm(false, Form::About, 5000)) return fail("the start-up did not end");
    if (HWND hidden = waitForForm(false, Form::Menu, 0)) {
        pointAt(rectOf(hidden).right + 1, 0);
        if (!waitGone(hidden, 3000)) return fail("the start-up menu stayed");
    }
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    RECT r = rectOf(face);
    const int w = r.right - r.left, h = r.bottom - r.top;
    SetWindowPos(face, nullptr, work.right - w - 4, work.bottom - h - 4, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Sleep(300);
    r = rectOf(face);
    pointAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    mouse(MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
    HWND menu = waitForForm(true, Form::Menu, 5000);
    if (!menu) return fail("no menu opened");
    const RECT m = rectOf(menu);
    HDC screen = GetDC(nullptr);
    const int dpiX = GetDeviceCaps(screen, LOGPIXELSX), dpiY = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    pointAt(m.left + MulDiv(kOptionsX, dpiX, kTwipsPerInch), m.top + MulDiv(kOptionsY, dpiY, kTwipsPerInch));
    Sleep(800);  // the button's highlight follows the pointer
    RECT both{};
    UnionRect(&both, &m, &r);
    InflateRect(&both, kMargin, kMargin);
    const RECT desk = rectOf(GetDesktopWindow());
    IntersectRect(&both, &both, &desk);
    std::printf("%ldx%ld+%ld+%ld\n", both.right - both.left, both.bottom - both.top, both.left, both.top);
    return 0;
}
