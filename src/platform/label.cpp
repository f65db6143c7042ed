/*
 * Measures and draws a label's text. fitToText and paint use the same font and kTextFormat, so the
 * measured size fits what is drawn. Setters store the new value first, then refit if auto-size is
 * on, then invalidate.
 */
#include "platform/label.h"

#include <algorithm>

namespace platform {
namespace {

// DT_NOPREFIX shows an ampersand as it stands; without DT_WORDBREAK lines end only at breaks in
// the text.
constexpr UINT kTextFormat = DT_LEFT | DT_NOPREFIX | DT_EXPANDTABS;

}  // namespace

Label::Label(PictureBox& container, const LabelDesign& design)
    : InputLightweight(container, design.place, design.visible, design.enabled),
      text_(design.text),
      foreColor_(design.foreColor),
      font_(design.font),
      autoSize_(design.autoSize) {
    if (autoSize_) fitToText();
}

void Label::setText(const std::wstring& text) {
    text_ = text;
    if (autoSize_) fitToText();
    invalidate();
}

void Label::setAutoSize(bool on) {
    autoSize_ = on;
    // Turning auto-size off keeps the present size.
    if (autoSize_) fitToText();
}

void Label::setFont(const FontSpec& font) {
    font_.set(font);
    if (autoSize_) fitToText();
    invalidate();
}

void Label::setForeColor(Color c) {
    foreColor_ = c;
    invalidate();
}

void Label::fitToText() {
    HDC screen = GetDC(nullptr);
    RECT r{0, 0, 0, 0};
    TEXTMETRICW tm{};
    {
        // The block ends the font's selection before the DC is released.
        Selected font(screen, font_.handle());
        DrawTextW(screen, text_.c_str(), static_cast<int>(text_.size()), &r, kTextFormat | DT_CALCRECT);
        GetTextMetricsW(screen, &tm);
    }
    ReleaseDC(nullptr, screen);
    // An empty text still has the height of a line.
    move(left(), top(), static_cast<float>(r.right - r.left), static_cast<float>(std::max<LONG>(r.bottom - r.top, tm.tmHeight)));
}

void Label::paint(HDC dc) const {
    RECT r = bounds();
    Selected font(dc, font_.handle());
    SetBkMode(dc, TRANSPARENT);
    const int length = static_cast<int>(text_.size());
    if (enabled()) {
        SetTextColor(dc, resolveColor(foreColor_));
        DrawTextW(dc, text_.c_str(), length, &r, kTextFormat);
        return;
    }
    // The highlight copy lies one pixel right and down and is drawn first, so the grey text covers
    // it where they overlap.
    RECT raised = r;
    OffsetRect(&raised, 1, 1);
    SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
    DrawTextW(dc, text_.c_str(), length, &raised, kTextFormat);
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    DrawTextW(dc, text_.c_str(), length, &r, kTextFormat);
}

}  // namespace platform
