#pragma once
// Windows bitmap files: written as 32-bit pixels 0x00RRGGBB in rows from the top, and read into a
// bitmap of the file's own format.
#include "platform/win32/handles.h"

#include <cstdint>
#include <vector>

namespace platform {

std::vector<uint8_t> encodeBmp(int width, int height, const std::vector<uint32_t>& topDownPixels);
// The length of what encodeBmp writes for a picture of that size.
uint64_t bmpFileBytes(int width, int height);

// Whether the bytes are meant as a Windows bitmap file (they begin with "BM").
bool isBmp(const std::vector<uint8_t>& file);
// The file's picture as a DIB section of its own format, colour table and row order (run-length
// coded rows unpacked to 32-bit pixels); null when it is no bitmap GDI can make or its codes are
// damaged. Every size its headers give is checked against the file's length before anything is
// read or made.
OwnedGdi decodeBmp(const std::vector<uint8_t>& file);

}  // namespace platform
