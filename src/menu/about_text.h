#pragma once
// The text of the About box: five lines joined by CR LF, the second and the fourth empty.
#include <string>

namespace menu {

std::wstring aboutText();

}  // namespace menu
