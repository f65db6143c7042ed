#pragma once
// The pictures only the system's OLE decodes: GIF, JPEG, icon and metafile files. Its libraries
// (ole32 and oleaut32, and what they bring) are loaded with the first such picture, not at start:
// a clock that shows a bitmap, or none, never needs them.
#include "platform/win32/com_ptr.h"

#include <windows.h>
#include <ocidl.h>

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The decoded picture, or null when OLE takes the bytes for no picture; fails naming the file
// when there is no memory or no OLE for them.
ComPtr<IPicture> decodeWithOle(const std::vector<uint8_t>& bytes, const std::wstring& path);

}  // namespace platform
