#pragma once
// A label: text drawn over its container, clipped to its place, left-aligned, right-aligned or
// centred; its background is transparent, or filled with its back colour when opaque. With
// word wrap the text breaks between words to stay within the label's width. With auto-size on
// it takes the size of its text in its font whenever the text, the font or auto-size itself is
// set: the natural size, or with word wrap the height of the wrapped text at its width. A
// disabled label draws its text embossed in grey.
#include "platform/drawing/font.h"
#include "platform/runtime/lightweight.h"
#include "platform/win32/color.h"

#include <string>

namespace platform {

enum class Alignment { Left = 0, Right = 1, Center = 2 };
enum class BackStyle { Transparent = 0, Opaque = 1 };

struct LabelDesign {
    TwipsRect place;
    std::wstring text;
    Color foreColor = systemColor(COLOR_BTNTEXT);
    FontSpec font;
    bool autoSize = false;
    bool visible = true;
    bool enabled = true;
    Alignment alignment = Alignment::Left;
    BackStyle backStyle = BackStyle::Transparent;
    Color backColor = systemColor(COLOR_BTNFACE);
    bool wordWrap = false;
};

class Label : public InputLightweight {
public:
    Label(PartContainer& container, const LabelDesign& design);

    const std::wstring& text() const { return text_; }
    void setText(const std::wstring& text);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    const FontSpec& font() const { return font_.spec(); }
    void setFont(const FontSpec& font);
    Color foreColor() const { return foreColor_; }
    void setForeColor(Color c);
    Color backColor() const { return backColor_; }

    void paint(HDC dc) const override;

protected:
    void onDpiChanged() override;

private:
    UINT textFormat() const;
    void fitToText();

    std::wstring text_;
    Color foreColor_;
    Font font_;
    bool autoSize_;
    Alignment alignment_;
    BackStyle backStyle_;
    Color backColor_;
    bool wordWrap_;
};

}  // namespace platform
