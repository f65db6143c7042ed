#pragma once
// The button's fixed colours, 0x00BBGGRR.
#include "platform/win32/color.h"

namespace controls {

// The control's own back colour: the normal look and the transparent pixels of the icon.
constexpr platform::Color kControlBackColor = 0xC0C0C0;
// The hover colour: the highlight look and the background of the hover and pressed images.
constexpr platform::Color kHoverColor = 0xFFC0C0;
// The frame as designed, and as the toggled-by-property look leaves it.
constexpr platform::Color kFrameColor = 0xFF0000;
constexpr platform::Color kToggledFrameColor = 0xC00000;
// The icon's drop shadow.
constexpr platform::Color kShadowColor = 0x808080;

}  // namespace controls
