// Writes the default Data.dat and Pic.vmp with the program's own record codec and picture writer.
#include "platform/win32/bmp.h"
#include "skin/skin_record.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

skin::SkinRecord defaultLook() {
    skin::SkinRecord r;
    r.FontName = skin::fitFontName(L"Arial");
    r.FontSize = 12;
    r.ForeColor = 0x00F0F0F0;  // light text
    r.Underline = skin::kFalse;
    r.Bold = skin::kTrue;
    r.Italic = skin::kFalse;
    r.BackColor = 0x00302820;  // dark slate
    r.Inset = skin::kFalse;
    r.ShowPicture = skin::kFalse;
    r.Left = 0;
    r.Top = 0;
    r.Border = skin::kFalse;
    // At 96 dpi a pixel is 1440 / 96 = 15 twips, so 1050 / 15 = 70 and 450 / 15 = 30, matching the
    // picture size in wmain.
    r.Width = 1050;  // 70 x 30 pixels at 96 dpi, about a taskbar clock
    r.Height = 450;
    r.Interval = 0;
    return r;
}

// A quiet dark gradient with a lighter band along the bottom.
std::vector<uint32_t> defaultPicture(int width, int height) {
    std::vector<uint32_t> pixels;
    pixels.reserve(static_cast<size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Integer steps down the rows: with height 30, row 0 gives 0x20 and row 29 gives 0x20
            // + 46 = 0x4E. Green adds at most 15 and blue 0x30, so no channel passes 0xFF and
            // spills into its neighbour.
            const uint32_t shade = static_cast<uint32_t>(0x20 + (y * 0x30) / height);
            const uint32_t blue = y >= height - 2 ? 0xC0u : shade + 0x30u;
            pixels.push_back((shade << 16) | ((shade + (x * 0x10) / width) << 8) | blue);
        }
    }
    return pixels;
}

bool writeFile(const wchar_t* path, const std::vector<uint8_t>& bytes) {
    // Binary mode keeps 0x0A bytes from being expanded to CR LF; an existing file is emptied
    // first.
    FILE* f = _wfopen(path, L"wb");
    if (!f) return false;
    const bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first so the file is closed even after a short write, and its result counts
    // because buffered bytes may only fail to reach the disk there.
    return fclose(f) == 0 && ok;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        fwprintf(stderr, L"usage: vesmira_mkdata Data.dat Pic.vmp\n");
        return 2;
    }
    constexpr int kPictureWidth = 70;
    constexpr int kPictureHeight = 30;
    // A failure on the first file skips the second; a failure on the second leaves the first in
    // place.
    if (!writeFile(argv[1], skin::encodeSkin(defaultLook(), CP_ACP)) ||
        !writeFile(argv[2], platform::encodeBmp(kPictureWidth, kPictureHeight,
                                                defaultPicture(kPictureWidth, kPictureHeight)))) {
        fwprintf(stderr, L"vesmira_mkdata: cannot write the data files\n");
        return 1;
    }
    return 0;
}
