#pragma once
// A font as forms describe it: name, size in points, styles and character set.
#include "platform/win32/handles.h"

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

// Makes the GDI font for a spec at the screen's resolution.
OwnedGdi createFont(const FontSpec& spec);

// A font spec with its GDI font made on first use and remade after a change.
class Font {
public:
    explicit Font(FontSpec spec = {}) : spec_(std::move(spec)) {}
    const FontSpec& spec() const { return spec_; }
    void set(const FontSpec& spec) {
        if (spec == spec_) return;
        spec_ = spec;
        handle_.reset();
        lineHeight_ = 0;
    }
    HFONT handle() const {
        if (!handle_) handle_ = createFont(spec_);
        return asFont(handle_);
    }
    // The height of a printed line, measured once on `dc` (any DC of the screen's kind).
    int lineHeight(HDC dc) const;

private:
    FontSpec spec_;
    mutable OwnedGdi handle_;
    mutable int lineHeight_ = 0;
};

}  // namespace platform
