#include "skin/skins.h"

#include "core/frm_main.h"
#include "platform/drawing/picture_file.h"
#include "platform/drawn/picture_box.h"
#include "platform/runtime/timer.h"
#include "platform/win32/dpi.h"
#include "platform/win32/errors.h"
#include "platform/win32/program.h"
#include "platform/win32/record_file.h"
#include "platform/win32/screen.h"
#include "platform/win32/text.h"

namespace skin {
namespace {
constexpr int kFlat = 0;
constexpr int k3D = 1;
constexpr int kNoBorder = 0;
constexpr int kFixedSingle = 1;
constexpr size_t kSkinRecordNumber = 1;

// A value of the file that the face cannot take, in the words of the file's reader.
[[noreturn]] void refuseSetting(const std::wstring& words) {
    throw platform::Error(L"Data.dat: " + words + L"\n" + dataFilePath());
}

// Read and decoded again only after a change in its folder.
platform::PicturePtr loadBackgroundPicture() {
    static platform::PictureFile file(pictureFilePath());
    return file.load();
}

void refuseFontSizeBeyondLargest(const SkinRecord& s) {
    if (s.FontSize > platform::kMaxFontPoints)
        refuseSetting(L"размер шрифта " + std::to_wstring(s.FontSize) + L" больше допустимого (не более " +
                      std::to_wstring(static_cast<int>(platform::kMaxFontPoints)) + L").");
}

// A face of no pixel can be neither seen nor right-clicked: the program would run on out of reach.
// Judged at the screen's resolution, at which every face is made before it finds its host: the
// commit and every tick then give the same answer.
void refuseFaceWithoutSize(const SkinRecord& s) {
    const platform::Dpi screen = platform::systemDpi();
    if (platform::twipsToPixels(s.Width, screen) > 0 && platform::twipsToPixels(s.Height, screen) > 0) return;
    refuseSetting(L"у оформления нет размера (ширина " + std::to_wstring(s.Width) + L", высота " +
                  std::to_wstring(s.Height) + L" твипов): часов не было бы видно.");
}
}  // namespace

std::wstring dataFilePath() { return platform::appFolder() + L"\\Data\\Data.dat"; }
std::wstring pictureFilePath() { return platform::appFolder() + L"\\Data\\Pic.vmp"; }

void LoadSkin() {
    {
        platform::RecordFile file(dataFilePath(), kSkinRecordLength);
        SkinSettings = decodeSkin(file.read(kSkinRecordNumber), CP_ACP);
    }
    ApplySkin();
}

void SaveSkin() {
    platform::RecordFile file(dataFilePath(), kSkinRecordLength);
    file.write(kSkinRecordNumber, encodeSkin(SkinSettings, CP_ACP));
}

void ApplySkin() {
    auto& face = core::frmMain();
    applySkinTo(SkinSettings, *face.Picture1, *face.tmrTime);
}

void checkSkin(const SkinRecord& s) {
    refuseFaceWithoutSize(s);
    refuseFontSizeBeyondLargest(s);
    if (s.ShowPicture == kTrue) loadBackgroundPicture();
}

void applySkinTo(const SkinRecord& s, platform::PictureBox& face, platform::Timer& timer) {
    refuseFaceWithoutSize(s);
    // Inset, ShowPicture and Border are on only at -1; the font styles at any nonzero value.
    face.setAppearance(s.Inset == kTrue ? k3D : kFlat);
    if (face.appearance() == k3D)
        face.setBorderStyle(kFixedSingle);
    else
        face.setBorderStyle(s.Border == kTrue ? kFixedSingle : kNoBorder);
    face.setFontName(platform::trimBlanks(s.FontName));
    face.setFontBold(s.Bold != 0);
    face.setFontItalic(s.Italic != 0);
    refuseFontSizeBeyondLargest(s);
    face.setFontSize(static_cast<float>(s.FontSize));
    face.setFillColor(s.ForeColor);
    face.setForeColor(s.ForeColor);
    face.setFontUnderline(s.Underline != 0);
    face.setBackColor(s.BackColor);
    // 0 keeps the timer's period; so does a negative value, which no timer can take.
    if (s.Interval > 0) timer.setInterval(static_cast<unsigned>(s.Interval));
    if (s.ShowPicture == kTrue) face.setPicture(loadBackgroundPicture());
}

}  // namespace skin
