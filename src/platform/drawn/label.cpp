/*
 * Measures and draws text with DrawTextW. Both fitToText and paint take their flags from
 * textFormat, so the lines are measured with the same wrapping and tabs they are drawn with. With
 * auto-size on, the constructor, the setters of text and font and a DPI change all run fitToText.
 */
#include "platform/drawn/label.h"

#include <algorithm>

namespace platform {
namespace {

constexpr UINT kTextFormat = DT_NOPREFIX | DT_EXPANDTABS;

UINT alignmentFormat(Alignment a) {
    switch (a) {
        case Alignment::Right: return DT_RIGHT;
        case Alignment::Center: return DT_CENTER;
        case Alignment::Left: break;
    }
    return DT_LEFT;
}

}  // namespace

Label::Label(PartContainer& container, const LabelDesign& design)
    : InputLightweight(container, design.place, design.visible, design.enabled),
      text_(design.text),
      foreColor_(design.foreColor),
      font_(design.font),
      autoSize_(design.autoSize),
      alignment_(design.alignment),
      backStyle_(design.backStyle),
      backColor_(design.backColor),
      wordWrap_(design.wordWrap) {
    if (autoSize_) fitToText();
}

UINT Label::textFormat() const { return kTextFormat | alignmentFormat(alignment_) | (wordWrap_ ? DT_WORDBREAK : 0); }

void Label::setText(const std::wstring& text) {
    text_ = text;
    if (autoSize_) fitToText();
    invalidate();
}

void Label::setAutoSize(bool on) {
    autoSize_ = on;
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
    // Wrapped text keeps the width the label is drawn in.
    const RECT drawn = bounds();
    // DT_CALCRECT reads the width only when words wrap; otherwise it widens the rectangle from 0
    // to the longest line.
    RECT r{0, 0, wordWrap_ ? drawn.right - drawn.left : 0, 0};
    TEXTMETRICW tm{};
    {
        // The inner scope takes the font out of the screen DC before the DC is released.
        Selected font(screen, font_.handle(dpi()));
        DrawTextW(screen, text_.c_str(), static_cast<int>(text_.size()), &r, textFormat() | DT_CALCRECT);
        GetTextMetricsW(screen, &tm);
    }
    ReleaseDC(nullptr, screen);
    // Wrapped text keeps the label's own width: the measured one may shrink to the longest line,
    // and the label would then narrow from one fit to the next.
    const float w = wordWrap_ ? width() : static_cast<float>(r.right - r.left);
    // An empty text still has the height of a line.
    resize(w, static_cast<float>(std::max<LONG>(r.bottom - r.top, tm.tmHeight)));
}

void Label::onDpiChanged() {
    if (autoSize_) fitToText();
}

void Label::paint(HDC dc) const {
    RECT r = bounds();
    if (backStyle_ == BackStyle::Opaque) {
        OwnedGdi brush(CreateSolidBrush(resolveColor(backColor_)));
        FillRect(dc, &r, asBrush(brush));
    }
    Selected font(dc, font_.handle(dpi()));
    SetBkMode(dc, TRANSPARENT);
    const int length = static_cast<int>(text_.size());
    const UINT format = textFormat();
    if (enabled()) {
        SetTextColor(dc, resolveColor(foreColor_));
        DrawTextW(dc, text_.c_str(), length, &r, format);
        return;
    }
    // The highlight goes one pixel right and down, and the grey text is drawn after it so that it
    // lies on top.
    RECT raised = r;
    OffsetRect(&raised, 1, 1);
    SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
    DrawTextW(dc, text_.c_str(), length, &raised, format);
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    DrawTextW(dc, text_.c_str(), length, &r, format);
}

}  // namespace platform
