#pragma once
// The look of the clock face as one packed 52-byte little-endian record.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace skin {

constexpr size_t kSkinRecordLength = 52;
constexpr size_t kFontNameLength = 20;
// 16-bit booleans.
constexpr int16_t kTrue = -1;
constexpr int16_t kFalse = 0;

struct SkinRecord {
    std::wstring FontName = std::wstring(kFontNameLength, L' ');  // always 20 characters
    int16_t FontSize = 0;
    uint32_t ForeColor = 0;
    int16_t Underline = 0;
    int16_t Bold = 0;
    int16_t Italic = 0;
    uint32_t BackColor = 0;
    int16_t Inset = 0;
    int16_t ShowPicture = 0;
    int16_t Left = 0;
    int16_t Top = 0;
    int16_t Border = 0;
    int16_t Width = 0;
    int16_t Height = 0;
    int16_t Interval = 0;

    bool operator==(const SkinRecord&) const = default;
};

// A name left-aligned in the field's 20 characters: cut after 20, padded with spaces.
std::wstring fitFontName(std::wstring_view name);

// One byte per character in the given code page; a character it cannot hold becomes '?'.
std::vector<uint8_t> encodeSkin(const SkinRecord& record, unsigned codePage);
// Reads the first 52 bytes; missing bytes count as zero.
SkinRecord decodeSkin(const std::vector<uint8_t>& bytes, unsigned codePage);

}  // namespace skin
