/*
 * Translates the skin settings to and from a byte record by placing each field at a fixed offset,
 * one byte at a time, so neither struct padding nor the processor's byte order matters. encodeSkin
 * and decodeSkin go through the same offsets and must change together. The font name is converted
 * character by character to keep its field at a fixed width.
 */
#include "skin/skin_record.h"

#include <windows.h>

namespace skin {
namespace {

// Field offsets of the packed record.
constexpr size_t kFontNameAt = 0;
constexpr size_t kFontSizeAt = 20;
// 22 is not a multiple of 4, so an ordinary struct would be padded here and its fields would
// shift.
constexpr size_t kForeColorAt = 22;
constexpr size_t kUnderlineAt = 26;
constexpr size_t kBoldAt = 28;
constexpr size_t kItalicAt = 30;
constexpr size_t kBackColorAt = 32;
constexpr size_t kInsetAt = 36;
constexpr size_t kShowPictureAt = 38;
constexpr size_t kLeftAt = 40;
constexpr size_t kTopAt = 42;
constexpr size_t kBorderAt = 44;
constexpr size_t kWidthAt = 46;
constexpr size_t kHeightAt = 48;
// The last field: its two bytes end at 52, the record length. The offsets leave no gaps.
constexpr size_t kIntervalAt = 50;

// Low byte first: 300 (0x012C) is stored as 2C 01, and -1 as FF FF. The cast to unsigned keeps the
// bit pattern of negative values.
void put16(std::vector<uint8_t>& out, size_t at, int16_t v) {
    const auto u = static_cast<uint16_t>(v);
    out[at] = static_cast<uint8_t>(u);
    out[at + 1] = static_cast<uint8_t>(u >> 8);
}
void put32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    for (size_t i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
int16_t get16(const std::vector<uint8_t>& in, size_t at) {
    return static_cast<int16_t>(static_cast<uint16_t>(in[at] | (in[at + 1] << 8)));
}
uint32_t get32(const std::vector<uint8_t>& in, size_t at) {
    uint32_t v = 0;
    // Each byte is widened before the shift; as an int, a high byte of 0x80 or more would be moved
    // into the sign bit.
    for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(in[at + i]) << (8 * i);
    return v;
}

uint8_t toByte(wchar_t c, unsigned codePage) {
    char out[4];
    BOOL lost = FALSE;
    const bool canReportLoss = codePage != CP_UTF8 && codePage != CP_UTF7;
    // Without WC_NO_BEST_FIT_CHARS a similar-looking character could be substituted instead of the
    // loss being reported.
    const int n = WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, &c, 1, out, sizeof(out), nullptr,
                                      canReportLoss ? &lost : nullptr);
    // A character that needs two bytes in a double-byte code page also becomes '?', since the
    // field has one byte for each.
    return (n == 1 && !lost) ? static_cast<uint8_t>(out[0]) : static_cast<uint8_t>('?');
}

wchar_t fromByte(uint8_t b, unsigned codePage) {
    const char in = static_cast<char>(b);
    wchar_t out = L'?';
    // Each byte is decoded on its own, so 20 bytes always give 20 characters.
    return MultiByteToWideChar(codePage, 0, &in, 1, &out, 1) == 1 ? out : L'?';
}

}  // namespace

std::wstring fitFontName(std::wstring_view name) {
    std::wstring fitted(name.substr(0, kFontNameLength));
    fitted.resize(kFontNameLength, L' ');
    return fitted;
}

std::vector<uint8_t> encodeSkin(const SkinRecord& r, unsigned codePage) {
    std::vector<uint8_t> out(kSkinRecordLength, 0);
    // Fitted first, so the loop can index 20 characters whatever the name's length: "Arial" gets
    // 15 spaces.
    const std::wstring name = fitFontName(r.FontName);
    for (size_t i = 0; i < kFontNameLength; ++i) out[kFontNameAt + i] = toByte(name[i], codePage);
    put16(out, kFontSizeAt, r.FontSize);
    put32(out, kForeColorAt, r.ForeColor);
    // Flags are stored as they are, not reduced to 0 and -1, so other values survive a round trip.
    put16(out, kUnderlineAt, r.Underline);
    put16(out, kBoldAt, r.Bold);
    put16(out, kItalicAt, r.Italic);
    put32(out, kBackColorAt, r.BackColor);
    put16(out, kInsetAt, r.Inset);
    put16(out, kShowPictureAt, r.ShowPicture);
    put16(out, kLeftAt, r.Left);
    put16(out, kTopAt, r.Top);
    put16(out, kBorderAt, r.Border);
    put16(out, kWidthAt, r.Width);
    put16(out, kHeightAt, r.Height);
    put16(out, kIntervalAt, r.Interval);
    return out;
}

SkinRecord decodeSkin(const std::vector<uint8_t>& bytes, unsigned codePage) {
    // Copies at most 52 bytes and then pads to 52, which keeps every fixed offset below in range
    // for input of any length, even empty.
    std::vector<uint8_t> in(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), kSkinRecordLength)));
    in.resize(kSkinRecordLength, 0);
    SkinRecord r;
    // Assigning by index relies on FontName starting out as 20 spaces.
    for (size_t i = 0; i < kFontNameLength; ++i) r.FontName[i] = fromByte(in[kFontNameAt + i], codePage);
    r.FontSize = get16(in, kFontSizeAt);
    r.ForeColor = get32(in, kForeColorAt);
    r.Underline = get16(in, kUnderlineAt);
    r.Bold = get16(in, kBoldAt);
    r.Italic = get16(in, kItalicAt);
    r.BackColor = get32(in, kBackColorAt);
    r.Inset = get16(in, kInsetAt);
    r.ShowPicture = get16(in, kShowPictureAt);
    r.Left = get16(in, kLeftAt);
    r.Top = get16(in, kTopAt);
    r.Border = get16(in, kBorderAt);
    r.Width = get16(in, kWidthAt);
    r.Height = get16(in, kHeightAt);
    r.Interval = get16(in, kIntervalAt);
    return r;
}

}  // namespace skin
