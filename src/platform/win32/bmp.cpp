/*
 * Writes 24-bit bitmap files byte by byte and turns bitmap files into DIB sections. Decoding reads
 * the header fields at fixed offsets, compares the sizes they imply with the file's length, lets
 * GDI create the section from a copy of the header, and copies the pixels only if GDI's row layout
 * matches the computed one. Both directions use little-endian helpers and the same header sizes.
 */
#include "platform/win32/bmp.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {
void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
constexpr uint32_t kFileHeader = 14;
constexpr uint32_t kInfoHeader = 40;
constexpr uint32_t kCoreHeader = 12;
// GDI reads at most this many colours after the header, or three masks.
constexpr uint32_t kLargestTable = 256 * sizeof(RGBQUAD);

// Does no bounds check: the caller must know that at + 1 lies inside the vector.
uint32_t get16(const std::vector<uint8_t>& in, size_t at) {
    return static_cast<uint32_t>(in[at]) | static_cast<uint32_t>(in[at + 1]) << 8;
}
uint32_t get32(const std::vector<uint8_t>& in, size_t at) { return get16(in, at) | get16(in, at + 2) << 16; }

// Three bytes per pixel rounded up to a multiple of 4: width 5 needs 15 bytes and gets (15 + 3) &
// ~3 = 16.
uint32_t bmpStride(int width) { return (static_cast<uint32_t>(width) * 3 + 3) & ~3u; }
}  // namespace

// Stride times height is multiplied in 64 bits, so the result can exceed 4 GB. A 5 by 2 picture
// takes 14 + 40 + 16 * 2 = 86 bytes.
uint64_t bmpFileBytes(int width, int height) {
    return kFileHeader + kInfoHeader + uint64_t{bmpStride(width)} * static_cast<uint32_t>(height);
}

// 24 bits per pixel, bottom-up rows padded to 4 bytes: what every loader reads.
std::vector<uint8_t> encodeBmp(int width, int height, const std::vector<uint32_t>& pixels) {
    const uint32_t stride = bmpStride(width);
    const uint32_t imageSize = stride * static_cast<uint32_t>(height);
    std::vector<uint8_t> out;
    out.reserve(kFileHeader + kInfoHeader + imageSize);
    out.push_back('B');
    out.push_back('M');
    put32(out, kFileHeader + kInfoHeader + imageSize);
    put32(out, 0);
    put32(out, kFileHeader + kInfoHeader);
    put32(out, kInfoHeader);
    put32(out, static_cast<uint32_t>(width));
    put32(out, static_cast<uint32_t>(height));
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);  // BI_RGB
    put32(out, imageSize);
    put32(out, 3780);  // 96 dpi
    put32(out, 3780);
    put32(out, 0);
    put32(out, 0);
    // The positive height in the header means the bottom row comes first, so the top-down input is
    // walked from its last row. Each pixel 0x00RRGGBB goes out low byte first, as blue, green,
    // red, and the row is then filled with zeros up to the stride.
    for (int y = height - 1; y >= 0; --y) {
        const size_t rowStart = out.size();
        for (int x = 0; x < width; ++x) {
            const uint32_t p = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
            out.push_back(static_cast<uint8_t>(p));
            out.push_back(static_cast<uint8_t>(p >> 8));
            out.push_back(static_cast<uint8_t>(p >> 16));
        }
        while (out.size() - rowStart < stride) out.push_back(0);
    }
    return out;
}

bool isBmp(const std::vector<uint8_t>& file) { return file.size() >= 2 && file[0] == 'B' && file[1] == 'M'; }

OwnedGdi decodeBmp(const std::vector<uint8_t>& file) {
    const uint64_t length = file.size();
    // The header size is the four bytes at offset 14, so at least 18 bytes must be there before it
    // can be read.
    if (!isBmp(file) || length < kFileHeader + sizeof(uint32_t)) return {};
    const uint32_t headerSize = get32(file, kFileHeader);
    // Accepts the 12-byte core header or one of 40 bytes and more, wholly inside the file. The
    // fixed-offset reads below depend on this: they end at byte 26 for a core header (14 + 12) and
    // at byte 50 for the others (at least 14 + 40).
    if ((headerSize != kCoreHeader && headerSize < kInfoHeader) || kFileHeader + uint64_t{headerSize} > length)
        return {};
    const bool core = headerSize == kCoreHeader;
    // Core headers hold unsigned 16-bit sizes, the others signed 32-bit ones, where a negative
    // height means rows from the top. Widening to 64 bits lets even the lowest 32-bit height be
    // negated below.
    const int64_t width = core ? int64_t{get16(file, 18)} : int64_t{static_cast<int32_t>(get32(file, 18))};
    const int64_t height = core ? int64_t{get16(file, 20)} : int64_t{static_cast<int32_t>(get32(file, 22))};
    const uint32_t bitCount = get16(file, core ? 24 : 28);
    const uint32_t compression = core ? BI_RGB : get32(file, 30);
    const uint32_t colorsUsed = core ? 0 : get32(file, 46);
    if (width <= 0 || height == 0 || bitCount == 0) return {};

    // The colour table after the header (the colours in use, else all a small depth has), and the
    // masks that follow a plain info header.
    const uint64_t colors = colorsUsed ? std::min(colorsUsed, 256u) : bitCount <= 8 ? 1u << bitCount : 0u;
    // Core tables have 3-byte entries, the others 4-byte ones: a 4-bit picture with no colour
    // count given has 16 * 4 = 64 bytes. Only the 40-byte header is followed by separate masks;
    // longer ones contain them.
    const uint64_t table = colors * (core ? sizeof(RGBTRIPLE) : sizeof(RGBQUAD)) +
                           (headerSize == kInfoHeader && compression == BI_BITFIELDS ? 3 * sizeof(DWORD) : 0);
    // Whole 32-bit units per row: 5 pixels at 4 bits are 20 bits, (20 + 31) / 32 = 1 unit, so 4
    // bytes.
    const uint64_t stride = (static_cast<uint64_t>(width) * bitCount + 31) / 32 * 4;
    const uint64_t rows = static_cast<uint64_t>(height < 0 ? -height : height);
    const uint64_t offBits = get32(file, 10);
    if (kFileHeader + headerSize + table > length || offBits + stride * rows > length) return {};

    // Aligned, and with room for whatever table GDI may read beyond what this file gives.
    std::vector<uint32_t> info((headerSize + kLargestTable + 3 * sizeof(DWORD)) / sizeof(uint32_t) + 1, 0);
    memcpy(info.data(), file.data() + kFileHeader, static_cast<size_t>(headerSize + table));
    void* bits = nullptr;
    OwnedGdi bitmap(CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_RGB_COLORS,
                                     &bits, nullptr, 0));
    // GDI's own idea of the rows must be what was checked above.
    BITMAP made{};
    // GDI sized the section from the header by its own rules, and the copy below writes stride *
    // rows bytes into it, so the two totals must agree. On a mismatch the owner deletes the bitmap
    // on return.
    if (!bitmap || !bits || !GetObjectW(bitmap.get(), sizeof(made), &made) ||
        static_cast<uint64_t>(made.bmWidthBytes) * static_cast<uint64_t>(made.bmHeight < 0 ? -int64_t{made.bmHeight} : made.bmHeight) !=
            stride * rows)
        return {};
    // The section was made from the file's own header, so its row order and pixel format already
    // match and the rows need no conversion.
    memcpy(bits, file.data() + offBits, static_cast<size_t>(stride * rows));
    return bitmap;
}

}  // namespace platform
