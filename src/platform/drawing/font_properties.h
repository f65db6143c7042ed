#pragma once
// The font setters a control with a font offers, one property at a time, over its font() and
// setFont().
#include "platform/drawing/font.h"
#include "platform/win32/errors.h"

#include <string>

namespace platform {

// The largest font size a control takes, points.
constexpr float kMaxFontPoints = 2160.0f;

template <typename Owner>
class FontProperties {
public:
    void setFontName(const std::wstring& name) { change([&](FontSpec& f) { f.name = name; }); }
    void setFontBold(bool on) { change([&](FontSpec& f) { f.bold = on; }); }
    void setFontItalic(bool on) { change([&](FontSpec& f) { f.italic = on; }); }
    void setFontUnderline(bool on) { change([&](FontSpec& f) { f.underline = on; }); }
    // Sizes of 0 or less give the control's default size; beyond the largest no font is made.
    void setFontSize(float points) {
        if (points > kMaxFontPoints) failInvalidValue(L"FontSize = " + std::to_wstring(points));
        change([&](FontSpec& f) { f.size = points; });
    }

private:
    template <typename Edit>
    void change(Edit edit) {
        Owner& owner = static_cast<Owner&>(*this);
        FontSpec f = owner.font();
        edit(f);
        owner.setFont(f);
    }
};

}  // namespace platform
