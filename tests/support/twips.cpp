#include "support/twips.h"

#include "platform/runtime/window.h"
#include "platform/win32/dpi.h"

#include <cstdlib>

namespace testing_support {

int dpiOfThisRun() {
    const char* dpi = std::getenv("VESMIRA_DPI");
    return dpi && std::atoi(dpi) > 0 ? std::atoi(dpi) : 96;
}

platform::Dpi runDpi() { return platform::Dpi{dpiOfThisRun()}; }

int twipsOf(int pixels) { return platform::pixelsToTwips(pixels, runDpi()); }

platform::TwipsRect twipsPlace(int left, int top, int width, int height) {
    return {platform::pixelsToTwips(left, runDpi()), platform::pixelsToTwips(top, runDpi()),
            platform::pixelsToTwips(width, runDpi()), platform::pixelsToTwips(height, runDpi())};
}

std::vector<platform::Dpi> otherDpis() {
    std::vector<platform::Dpi> others;
    for (int dpi : {96, 120, 144})
        if (dpi != dpiOfThisRun()) others.push_back(platform::Dpi{dpi});
    return others;
}

void sendDpiChanged(HWND form, platform::Dpi dpi) {
    const int from = platform::Window::dpiOf(form).dotsPerInch;
    RECT r{};
    GetWindowRect(form, &r);
    RECT suggested{r.left, r.top, r.left + MulDiv(r.right - r.left, dpi.dotsPerInch, from),
                   r.top + MulDiv(r.bottom - r.top, dpi.dotsPerInch, from)};
    SendMessageW(form, platform::kDpiChangedMessage, MAKEWPARAM(dpi.dotsPerInch, dpi.dotsPerInch),
                 reinterpret_cast<LPARAM>(&suggested));
}

int fontHeightOf(HWND window) {
    const auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    LOGFONTW lf{};
    return font && GetObjectW(font, sizeof(lf), &lf) ? lf.lfHeight : 0;
}

int lineHeightOf(const platform::FontSpec& font, platform::Dpi dpi) {
    platform::OwnedGdi made = platform::createFont(font, dpi);
    HDC screen = GetDC(nullptr);
    TEXTMETRICW tm{};
    {
        platform::Selected into(screen, made.get());
        GetTextMetricsW(screen, &tm);
    }
    ReleaseDC(nullptr, screen);
    return tm.tmHeight;
}

namespace {
BOOL CALLBACK collect(HWND w, LPARAM out) {
    reinterpret_cast<std::vector<HWND>*>(out)->push_back(w);
    return TRUE;
}
}  // namespace

std::vector<std::string> layoutOf(HWND form) {
    std::vector<HWND> windows{form};
    EnumChildWindows(form, collect, reinterpret_cast<LPARAM>(&windows));
    std::vector<std::string> lines;
    for (HWND w : windows) {
        RECT r{};
        GetWindowRect(w, &r);
        if (w != form) MapWindowPoints(HWND_DESKTOP, GetParent(w), reinterpret_cast<POINT*>(&r), 2);
        RECT client{};
        GetClientRect(w, &client);
        char cls[257] = {};
        GetClassNameA(w, cls, sizeof(cls));
        lines.push_back(std::string(cls) + " at " + std::to_string(r.left) + "," + std::to_string(r.top) + " " +
                        std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top) + ", client " +
                        std::to_string(client.right) + "x" + std::to_string(client.bottom) + ", font " +
                        std::to_string(fontHeightOf(w)));
    }
    return lines;
}

}  // namespace testing_support
