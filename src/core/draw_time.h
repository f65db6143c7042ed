#pragma once
#include "platform/drawn/picture_box.h"

#include <string>

namespace core {

// The time as the face shows it: the long time text without its last three characters.
std::wstring faceText(const std::wstring& longTime);

// Draws the current time on the clock face's picture box.
void DrawTime(platform::PictureBox& target);

}  // namespace core
