#pragma once
// A label: text drawn over its container with a transparent background, clipped to its place.
// With auto-size on it takes the natural size of its text in its font whenever the text, the
// font or auto-size itself is set. A disabled label draws its text embossed in grey.
#include "platform/color.h"
#include "platform/font.h"
#include "platform/lightweight.h"

#include <string>

namespace platform {

struct LabelDesign {
    TwipsRect place;
    std::wstring text;
    Color foreColor = systemColor(COLOR_BTNTEXT);
    FontSpec font;
    bool autoSize = false;
    bool visible = true;
    bool enabled = true;
};

class Label : public InputLightweight {
public:
    Label(PictureBox& container, const LabelDesign& design);

    const std::wstring& text() const { return text_; }
    void setText(const std::wstring& text);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    const FontSpec& font() const { return font_.spec(); }
    void setFont(const FontSpec& font);
    Color foreColor() const { return foreColor_; }
    void setForeColor(Color c);

    void paint(HDC dc) const override;

private:
    void fitToText();

    std::wstring text_;
    Color foreColor_;
    Font font_;
    bool autoSize_;
};

}  // namespace platform
