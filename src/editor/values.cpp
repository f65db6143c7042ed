/*
 * Converts between what the controls show and what the settings store, without touching a window
 * or the global settings. Loading uses the functions that turn flags into check box values; the
 * commit goes the other way through editedSkin, which parses captions with numberIn and falls back
 * on the current record.
 */
#include "editor/values.h"

#include <limits>

namespace editor {
namespace {
// Both limits are tested against the counter before the step, not against the result.
constexpr int16_t kLargestSteppedUp = 1000;
constexpr int16_t kSmallestSteppedDown = 2;

int16_t numberOr(std::wstring_view text, int16_t current) { return numberIn(text).value_or(current); }
}  // namespace

std::optional<int16_t> CheckFromFlag(int16_t flag) {
    if (flag == skin::kTrue) return int16_t{1};
    if (flag == skin::kFalse) return int16_t{0};
    return std::nullopt;
}

// Negation maps the stored value to the box: -1 to 1, -2 to 2. The way back is not symmetrical:
// flagFromValue turns a greyed 2 into -1, so an OK stores -1 where -2 was.
int insetValue(int16_t inset) {
    constexpr int16_t kGreyed = -2;
    return (inset == skin::kTrue || inset == skin::kFalse || inset == kGreyed) ? -inset : 0;
}

int16_t flagFromValue(int value) { return value != 0 ? skin::kTrue : skin::kFalse; }

// The test also guards the cast: 32767 is refused before 1 is added.
std::optional<int16_t> sizeUp(int16_t counter) {
    if (counter > kLargestSteppedUp) return std::nullopt;
    return static_cast<int16_t>(counter + 1);
}

std::optional<int16_t> sizeDown(int16_t counter) {
    if (counter < kSmallestSteppedDown) return std::nullopt;
    return static_cast<int16_t>(counter - 1);
}

std::optional<int16_t> numberIn(std::wstring_view text) {
    while (!text.empty() && text.front() == L' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == L' ') text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == L'-' || text.front() == L'+')) {
        negative = text.front() == L'-';
        text.remove_prefix(1);
    }
    // Blanks alone or a lone sign end here as no number, not as 0.
    if (text.empty()) return std::nullopt;
    long value = 0;
    for (wchar_t c : text) {
        if (c < L'0' || c > L'9') return std::nullopt;
        value = value * 10 + (c - L'0');
        // Checked at each digit, so value never passes 327689 and a long caption cannot overflow
        // it. 32768 itself is let through because "-32768" is valid; the range check below refuses
        // it without the minus.
        if (value > 32768) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(value);
}

// Works on a copy of the current record, so fields the dialog does not edit carry over. The result
// is not checked here: ApplyChanges passes it to checkSkin before saving.
skin::SkinRecord editedSkin(const skin::SkinRecord& current, const EditorValues& v) {
    skin::SkinRecord s = current;
    s.FontName = skin::fitFontName(v.fontName);
    s.ForeColor = v.foreColor;
    s.FontSize = numberOr(v.size, current.FontSize);
    s.Bold = flagFromValue(v.bold);
    s.Italic = flagFromValue(v.italic);
    s.Underline = flagFromValue(v.underline);
    s.BackColor = v.backColor;
    s.Inset = flagFromValue(v.inset);
    s.Top = numberOr(v.top, current.Top);
    s.Left = numberOr(v.left, current.Left);
    s.Height = numberOr(v.height, current.Height);
    s.Width = numberOr(v.width, current.Width);
    s.ShowPicture = flagFromValue(v.showPicture);
    s.Border = flagFromValue(v.border);
    return s;
}

}  // namespace editor
