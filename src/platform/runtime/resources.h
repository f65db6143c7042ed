#pragma once
// The program's own resources: strings and icons by id.
#include "platform/drawing/picture.h"

#include <string>

namespace platform {

std::wstring loadResourceString(unsigned id);
PicturePtr loadResourceIcon(unsigned id);

}  // namespace platform
