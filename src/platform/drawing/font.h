#pragma once
// A font as forms describe it: name, size in points, styles and character set.
#include "platform/win32/handles.h"
#include "platform/win32/screen.h"

#include <string>

namespace platform {

struct FontSpec {
    std::wstring name = L"MS Sans Serif";
    float size = 8.25f;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int charset = DEFAULT_CHARSET;

    bool operator==(const FontSpec&) const = default;
};

// Makes the GDI font for a spec at a resolution.
OwnedGdi createFont(const FontSpec& spec, Dpi dpi);

// A font spec with its GDI font made on first use at the resolution asked for, and made anew
// after a change of either.
class Font {
public:
    explicit Font(FontSpec spec = {}) : spec_(std::move(spec)) {}
    const FontSpec& spec() const { return spec_; }
    void set(const FontSpec& spec) {
        if (spec == spec_) return;
        spec_ = spec;
        forget();
    }
    HFONT handle(Dpi dpi) const {
        if (handle_ && dpi != madeAt_) forget();
        if (!handle_) {
            handle_ = createFont(spec_, dpi);
            madeAt_ = dpi;
        }
        return asFont(handle_);
    }
    // The height of a printed line at a resolution, measured once on `dc` (any DC of the
    // screen's kind).
    int lineHeight(HDC dc, Dpi dpi) const;

private:
    void forget() const {
        handle_.reset();
        lineHeight_ = 0;
    }

    FontSpec spec_;
    mutable OwnedGdi handle_;
    mutable Dpi madeAt_;
    mutable int lineHeight_ = 0;
};

}  // namespace platform
