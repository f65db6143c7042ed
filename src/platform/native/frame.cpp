#include "platform/native/frame.h"

namespace platform {
namespace {

constexpr wchar_t kFrameClass[] = L"VesmiraFrame";
// The caption starts this far in from the box's left edge and has this much room either side.
constexpr int kCaptionIndent = 6;
constexpr int kCaptionPadding = 2;
constexpr UINT kCaptionFormat = DT_SINGLELINE | DT_LEFT | DT_TOP | DT_NOPREFIX;

}  // namespace

Frame::Frame(HWND parent, const FrameDesign& design)
    : caption_(design.caption), font_(design.font), backColor_(design.backColor), foreColor_(design.foreColor) {
    createOwn(kFrameClass, WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | (design.visible ? WS_VISIBLE : 0),
              WS_EX_CONTROLPARENT, parent, designPlace(parent, design.place), caption_.c_str());
}

void Frame::setCaption(const std::wstring& text) {
    if (text == caption_) return;
    caption_ = text;
    // Screen readers and UI automation read the window's text.
    SetWindowTextW(hwnd(), caption_.c_str());
    // The edge moves with the caption's height.
    invalidate();
}

SIZE Frame::captionExtent() const {
    if (caption_.empty()) return SIZE{0, 0};
    WindowDc dc(hwnd());
    Selected font(dc.get(), font_.handle(dpi()));
    RECT r{0, 0, 0, 0};
    DrawTextW(dc.get(), caption_.c_str(), static_cast<int>(caption_.size()), &r, kCaptionFormat | DT_CALCRECT);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

RECT Frame::boxRect() const {
    RECT r{};
    GetClientRect(hwnd(), &r);
    // A caption sits across the top edge, its middle on the line.
    r.top = captionExtent().cy / 2;
    return r;
}

RECT Frame::captionRect() const {
    const SIZE extent = captionExtent();
    if (extent.cx == 0 && extent.cy == 0) return RECT{};
    const int left = kCaptionIndent + kCaptionPadding;
    return RECT{left, 0, left + extent.cx, extent.cy};
}

void Frame::paintBox(HDC dc) const {
    RECT box = boxRect();
    DrawEdge(dc, &box, EDGE_ETCHED, BF_RECT);
    if (!caption_.empty()) {
        RECT text = captionRect();
        RECT gap{text.left - kCaptionPadding, text.top, text.right + kCaptionPadding, text.bottom};
        OwnedGdi brush(CreateSolidBrush(resolveColor(backColor_)));
        FillRect(dc, &gap, asBrush(brush));
        Selected font(dc, font_.handle(dpi()));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, resolveColor(foreColor_));
        DrawTextW(dc, caption_.c_str(), static_cast<int>(caption_.size()), &text, kCaptionFormat);
    }
}

void Frame::onDpiChanged() {
    Control::onDpiChanged();
    relayOutParts();
    invalidate();
}

LRESULT Frame::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;  // WM_PAINT covers what it is asked to: a drawn part may have gone from there
        case WM_PAINT:
            paintOnBackColor(backColor_, [this](HDC dc) { paintBox(dc); });
            return 0;
        default:
            if (routeMouse(message, wParam, lParam)) return 0;
            break;
    }
    return defaultProcedure(message, wParam, lParam);
}

}  // namespace platform
