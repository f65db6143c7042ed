#pragma once

#include <string>

namespace core {

// Builds the clock face: at program start, and again after the editor saves the settings.
void StartClock();

// Shows the About box with the given text.
void ShowAbout(const std::wstring& text);

}  // namespace core
