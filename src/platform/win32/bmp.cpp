#include "platform/win32/bmp.h"

#include "platform/win32/file.h"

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

uint32_t get16(const uint8_t* in, size_t at) {
    return static_cast<uint32_t>(in[at]) | static_cast<uint32_t>(in[at + 1]) << 8;
}
uint32_t get32(const uint8_t* in, size_t at) { return get16(in, at) | get16(in, at + 2) << 16; }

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

namespace {

// Unpacks run-length coded rows into 32-bit pixels, bottom-up as the codes give them. A run may
// reach into a row's padding, as some writers code it, but not beyond; what no code sets stays
// black, as OLE's picture shows it. False for damaged codes: a run or delta outside the bitmap, a
// run past the data, data that ends before every row has ended.
bool unpackRuns(const uint8_t* data, size_t size, uint32_t bitCount, const uint32_t* colours, uint32_t width,
                uint32_t rows, uint32_t rowEnd, uint32_t* pixels) {
    uint32_t x = 0;
    uint32_t y = 0;
    auto put = [&](uint32_t index) {
        if (x < width) pixels[static_cast<size_t>(y) * width + x] = colours[index];
        ++x;
    };
    auto nibble = [](uint8_t byte, uint32_t i) { return i % 2 == 0 ? uint32_t{byte} >> 4 : uint32_t{byte} & 0xFu; };
    for (size_t at = 0;;) {
        if (size - at < 2) return y == rows;
        const uint32_t count = data[at];
        const uint32_t code = data[at + 1];
        at += 2;
        if (count > 0) {
            if (y >= rows || x + count > rowEnd) return false;
            for (uint32_t i = 0; i < count; ++i) put(bitCount == 8 ? code : nibble(static_cast<uint8_t>(code), i));
        } else if (code == 0) {
            if (y >= rows) return false;
            x = 0;
            ++y;
        } else if (code == 1) {
            return true;
        } else if (code == 2) {
            if (size - at < 2 || x + data[at] > rowEnd || y + data[at + 1] > rows) return false;
            x += data[at];
            y += data[at + 1];
            at += 2;
        } else {
            // Absolute: `code` pixels as they stand, padded to a whole word.
            const size_t bytes = bitCount == 8 ? code : (code + 1) / 2;
            if (size - at < ((bytes + 1) & ~size_t{1}) || y >= rows || x + code > rowEnd) return false;
            for (uint32_t i = 0; i < code; ++i) put(bitCount == 8 ? data[at + i] : nibble(data[at + i / 2], i));
            at += (bytes + 1) & ~size_t{1};
        }
    }
}

OwnedGdi decodeRuns(const std::vector<uint8_t>& file, const uint8_t* table, uint32_t colors, uint32_t bitCount,
                    uint32_t width, uint32_t rows, uint64_t stride, uint64_t offBits, uint64_t codedSize) {
    if (offBits > file.size()) return {};
    uint32_t colours[256] = {};
    for (uint32_t i = 0; i < colors; ++i) colours[i] = get32(table, i * sizeof(RGBQUAD)) & 0xFFFFFF;
    BITMAPINFOHEADER header{sizeof(header), static_cast<LONG>(width), static_cast<LONG>(rows), 1, 32, BI_RGB,
                            0, 0, 0, 0, 0};
    void* bits = nullptr;
    OwnedGdi bitmap(CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits,
                                     nullptr, 0));
    if (!bitmap || !bits) return {};
    const size_t size = static_cast<size_t>(std::min<uint64_t>(codedSize, file.size() - offBits));
    if (!unpackRuns(file.data() + offBits, size, bitCount, colours, width, rows,
                    static_cast<uint32_t>(stride * 8 / bitCount), static_cast<uint32_t*>(bits)))
        return {};
    return bitmap;
}

}  // namespace

OwnedGdi decodeBmp(const std::vector<uint8_t>& file) {
    const uint64_t length = file.size();
    if (!isBmp(file) || length < kFileHeader + sizeof(uint32_t)) return {};
    const uint32_t headerSize = get32(file.data(), kFileHeader);
    if ((headerSize != kCoreHeader && headerSize < kInfoHeader) || kFileHeader + uint64_t{headerSize} > length)
        return {};
    const bool core = headerSize == kCoreHeader;
    const uint8_t* header = file.data() + kFileHeader;
    const int64_t width = core ? int64_t{get16(header, 4)} : int64_t{static_cast<int32_t>(get32(header, 4))};
    const int64_t height = core ? int64_t{get16(header, 6)} : int64_t{static_cast<int32_t>(get32(header, 8))};
    const uint32_t bitCount = get16(header, core ? 10 : 14);
    const uint32_t compression = core ? BI_RGB : get32(header, 16);
    const uint32_t colorsUsed = core ? 0 : get32(header, 32);
    if (width <= 0 || height == 0 || bitCount == 0) return {};

    // The colour table after the header: the colours in use, at most all the depth has; a deeper
    // bitmap's table only suggests a palette, and is left out. Then the masks a plain info header
    // has after it.
    const uint32_t colors = bitCount > 8 ? 0 : colorsUsed && colorsUsed < 1u << bitCount ? colorsUsed : 1u << bitCount;
    const uint64_t masks = headerSize == kInfoHeader && compression == BI_BITFIELDS ? 3 * sizeof(DWORD) : 0;
    const uint64_t table = masks + uint64_t{colors} * (core ? sizeof(RGBTRIPLE) : sizeof(RGBQUAD));
    const uint64_t stride = (static_cast<uint64_t>(width) * bitCount + 31) / 32 * 4;
    const uint64_t rows = static_cast<uint64_t>(height < 0 ? -height : height);
    const uint64_t offBits = get32(file.data(), 10);
    if (kFileHeader + headerSize + table > length) return {};
    // The rows, however coded, no more than the largest file the program reads holds.
    if (stride * rows > kLargestFile) return {};

    const bool runs = compression == BI_RLE8 || compression == BI_RLE4;
    if (runs) {
        if (core || height < 0 || bitCount != (compression == BI_RLE8 ? 8u : 4u)) return {};
        return decodeRuns(file, header + headerSize, colors, bitCount, static_cast<uint32_t>(width),
                          static_cast<uint32_t>(rows), stride, offBits, get32(header, 20));
    }
    // Rows may end early only within the last one (its padding, or the tail a writer left out):
    // what is missing reads as 0.
    if (offBits >= length || stride * rows - std::min(stride * rows, length - offBits) >= stride) return {};

    // Aligned, and with room for whatever table GDI may read beyond what this file gives. The
    // fields GDI would refuse and the picture does not need are set as GDI wants them.
    std::vector<uint32_t> info((headerSize + kLargestTable + 3 * sizeof(DWORD)) / sizeof(uint32_t) + 1, 0);
    auto* copy = reinterpret_cast<uint8_t*>(info.data());
    memcpy(copy, header, static_cast<size_t>(headerSize + table));
    copy[core ? 8 : 12] = 1;  // planes
    copy[core ? 9 : 13] = 0;
    if (!core) memcpy(copy + 32, &colors, sizeof(colors));
    void* bits = nullptr;
    OwnedGdi bitmap(CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_RGB_COLORS,
                                     &bits, nullptr, 0));
    // GDI's own idea of the rows must be what was checked above.
    BITMAP made{};
    if (!bitmap || !bits || !GetObjectW(bitmap.get(), sizeof(made), &made) ||
        static_cast<uint64_t>(made.bmWidthBytes) * static_cast<uint64_t>(made.bmHeight < 0 ? -int64_t{made.bmHeight} : made.bmHeight) !=
            stride * rows)
        return {};
    const size_t given = static_cast<size_t>(std::min(stride * rows, length - offBits));
    memcpy(bits, file.data() + offBits, given);
    memset(static_cast<uint8_t*>(bits) + given, 0, static_cast<size_t>(stride * rows) - given);
    return bitmap;
}

}  // namespace platform
