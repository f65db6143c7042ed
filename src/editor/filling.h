#pragma once
#include "platform/native/list_box.h"

namespace editor {

// Appends the screen's fonts to the list, in the order the screen lists them, without clearing it.
void FillFontList(platform::ListBox& list);

}  // namespace editor
