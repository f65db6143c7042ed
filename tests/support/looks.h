#pragma once
// A clock face's look for tests: the fields every test gives, the rest as a new record has them.
#include "platform/win32/geometry.h"
#include "skin/skin_record.h"

#include <cstdint>

namespace testing_support {

// A font of a size in colours (0x00BBGGRR) at a place of twips.
skin::SkinRecord lookOf(const wchar_t* font, int16_t size, uint32_t foreColor, uint32_t backColor,
                        const platform::TwipsRect& place);

}  // namespace testing_support
