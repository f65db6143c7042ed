#pragma once
// The editor's conversions between the stored settings and its controls, as plain values.
#include "skin/skin_record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace editor {

// A stored boolean as a check box Value: -1 gives 1, 0 gives 0, anything else no value.
std::optional<int16_t> CheckFromFlag(int16_t flag);

// The Value of Check1 for a stored Inset: -1 gives 1, 0 gives 0, -2 greyed (2); any other value,
// which the face draws flat as it does 0, unchecked: left as it was, the box would hand the next
// OK a look the face never had.
int insetValue(int16_t inset);

// A check box Value as a stored boolean: any Value but 0 is true (-1).
int16_t flagFromValue(int value);

// The sizes that + and - give, or nothing when the counter is at its end: + acts up to 1000
// (giving 1001), - down to 2 (giving 1).
std::optional<int16_t> sizeUp(int16_t counter);
std::optional<int16_t> sizeDown(int16_t counter);

// The whole number a caption holds (an optional sign and digits, blanks around allowed), or
// nothing when it holds none or one beyond 16 bits.
std::optional<int16_t> numberIn(std::wstring_view text);

// What the dialog's controls hold, as the commit reads them.
struct EditorValues {
    std::wstring fontName;
    uint32_t foreColor = 0;
    std::wstring size;
    int bold = 0;
    int italic = 0;
    int underline = 0;
    uint32_t backColor = 0;
    int inset = 0;
    std::wstring top;
    std::wstring left;
    std::wstring height;
    std::wstring width;
    int showPicture = 0;
    int border = 0;
};

// The settings with the dialog's fourteen fields written over `current`; a caption that holds
// no number keeps that field's current value, and Interval is never touched.
skin::SkinRecord editedSkin(const skin::SkinRecord& current, const EditorValues& v);

}  // namespace editor
