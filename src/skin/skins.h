#pragma once
// The settings record in memory, its file Data\Data.dat and its application to the clock face.
#include "skin/skin_record.h"

#include <string>

namespace platform {
class PictureBox;
class Timer;
}  // namespace platform

namespace skin {

// The one program-wide settings record.
inline SkinRecord SkinSettings;

std::wstring dataFilePath();
std::wstring pictureFilePath();

// Reads record 1 of Data.dat into SkinSettings, then applies it.
void LoadSkin();
// Writes SkinSettings as record 1 of Data.dat; applies nothing.
void SaveSkin();
// Carries SkinSettings over to the clock face's picture box and timer.
void ApplySkin();

// Fails as ApplySkin would with `skin`, and applies nothing: a face of no pixel, a font size no
// face can take, or, with ShowPicture on, a Pic.vmp that does not load.
void checkSkin(const SkinRecord& skin);

// What ApplySkin does, on any picture box and timer.
void applySkinTo(const SkinRecord& skin, platform::PictureBox& face, platform::Timer& timer);

}  // namespace skin
