#include "platform/win32/bmp.h"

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

uint32_t bmpStride(int width) { return (static_cast<uint32_t>(width) * 3 + 3) & ~3u; }
}  // namespace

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

}  // namespace platform
