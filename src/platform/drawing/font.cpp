/*
 * Builds GDI fonts from point sizes and measures their line height, which is cached beside the
 * font handle.
 */
#include "platform/drawing/font.h"

#include "platform/win32/errors.h"

namespace platform {

OwnedGdi createFont(const FontSpec& spec, Dpi dpi) {
    LOGFONTW lf{};
    // A negative height means character height without internal leading: 8.25 points at 96 DPI is
    // -11. Zero asks GDI for its default.
    lf.lfHeight = spec.size > 0.0f ? -pointsToPixels(spec.size, dpi) : 0;
    lf.lfWeight = spec.bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = spec.italic;
    lf.lfUnderline = spec.underline;
    lf.lfCharSet = static_cast<BYTE>(spec.charset);
    lf.lfQuality = DEFAULT_QUALITY;
    lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lstrcpynW(lf.lfFaceName, spec.name.c_str(), LF_FACESIZE);
    OwnedGdi font(CreateFontIndirectW(&lf));
    if (!font) throw Error(L"Не удалось создать шрифт «" + spec.name + L"».");
    return font;
}

int Font::lineHeight(HDC dc, Dpi dpi) const {
    // This comes first because a new DPI makes handle() reset the cached height.
    const HFONT made = handle(dpi);
    if (lineHeight_ == 0) {
        Selected font(dc, made);
        TEXTMETRICW tm{};
        GetTextMetricsW(dc, &tm);
        lineHeight_ = tm.tmHeight;
    }
    return lineHeight_;
}

}  // namespace platform
