#include "support/looks.h"

namespace testing_support {

skin::SkinRecord lookOf(const wchar_t* font, int16_t size, uint32_t foreColor, uint32_t backColor,
                        const platform::TwipsRect& place) {
    skin::SkinRecord r;
    r.FontName = skin::fitFontName(font);
    r.FontSize = size;
    r.ForeColor = foreColor;
    r.BackColor = backColor;
    r.Left = static_cast<int16_t>(place.left);
    r.Top = static_cast<int16_t>(place.top);
    r.Width = static_cast<int16_t>(place.width);
    r.Height = static_cast<int16_t>(place.height);
    return r;
}

}  // namespace testing_support
