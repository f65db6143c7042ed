#pragma once
// Colours are 0x00BBGGRR; with the top bit set, the low byte names a system colour.
#include <windows.h>

#include <cstdint>

namespace platform {

using Color = uint32_t;

constexpr Color kSystemColorFlag = 0x80000000u;
constexpr Color systemColor(int index) { return kSystemColorFlag | static_cast<Color>(index); }

// The colour to draw with.
inline COLORREF resolveColor(Color c) {
    return (c & kSystemColorFlag) ? GetSysColor(static_cast<int>(c & 0xFF)) : static_cast<COLORREF>(c & 0xFFFFFF);
}

}  // namespace platform
