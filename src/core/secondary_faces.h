#pragma once
#include <string>

namespace core {

// A face on every secondary taskbar (one on each other monitor): the clock face shown again there,
// the same picture, tooltip and menu. In the bar's clock window ("ClockButton") at Left, Top; on a
// bar that draws its clock itself (Windows 11) floating over its clock corner as the face does over
// the notification area. Each call looks for the bars once and does more only for a bar that came,
// a bar that went, a face that went or no longer shows the clock face (a commit or a rebuild made a
// new one). The taskbar watch calls it on every poll, and every start or restart of the clock.
void followSecondaryTaskbars();

// Gives every secondary face the clock face's new name (what a screen reader reads).
void NameSecondaryFaces(const std::wstring& name);

}  // namespace core
