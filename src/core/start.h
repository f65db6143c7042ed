#pragma once

namespace core {

// Builds the clock face: at program start, and again after the editor saves the settings.
void StartClock();

}  // namespace core
