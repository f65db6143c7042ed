#pragma once
// Writes Windows bitmap files: 32-bit pixels 0x00RRGGBB in rows from the top.
#include <cstdint>
#include <vector>

namespace platform {

std::vector<uint8_t> encodeBmp(int width, int height, const std::vector<uint32_t>& topDownPixels);
// The length of what encodeBmp writes for a picture of that size.
uint64_t bmpFileBytes(int width, int height);

}  // namespace platform
