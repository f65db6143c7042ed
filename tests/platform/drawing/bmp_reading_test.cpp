// Bitmaps are read without OLE: every kind of bitmap file must give the very pixels, size and saved
// file that OLE's picture of the same bytes gives.
#include "platform/drawing/bitmap_kinds.h"
#include "platform/drawing/ole_picture.h"
#include "platform/drawing/picture.h"
#include "platform/drawing/surface.h"
#include "platform/win32/errors.h"
#include "support/test_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using testing_support::readFileBytes;
using testing_support::TempFolder;

// Draws on a surface filled with a marker colour and returns its pixels row by row from the top
// left, so that two pictures can be compared as plain vectors.
std::vector<uint32_t> drawn(const platform::Picture& picture, int width, int height, bool stretched) {
    platform::Surface surface(width, height, RGB(1, 2, 3));
    if (stretched) picture.drawStretched(surface.dc(), 0, 0, width, height);
    else picture.draw(surface.dc(), 0, 0);
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    BITMAPINFO info{};
    // The negative height asks for rows from the top. At 32 bits a row needs no padding, so width
    // times height values are exactly enough.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    HBITMAP bitmap = static_cast<HBITMAP>(GetCurrentObject(surface.dc(), OBJ_BITMAP));
    EXPECT_EQ(GetDIBits(surface.dc(), bitmap, 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS),
              height);
    return pixels;
}

// What is compared of the two pictures: the same kind and size, the same pixels drawn in natural
// size and stretched, the same file saved.
void expectSamePicture(const platform::Picture& own, const platform::Picture& ole, const TempFolder& dir) {
    EXPECT_EQ(own.kind(), platform::Picture::Kind::Bitmap);
    EXPECT_EQ(own.kind(), ole.kind());
    const SIZE size = own.sizePixels();
    EXPECT_EQ(size.cx, ole.sizePixels().cx);
    EXPECT_EQ(size.cy, ole.sizePixels().cy);
    EXPECT_NE(own.handle(), 0u);
    const std::vector<uint32_t> ownPixels = drawn(own, size.cx + 2, size.cy + 2, false);
    EXPECT_EQ(ownPixels, drawn(ole, size.cx + 2, size.cy + 2, false)) << "drawn in natural size";
    EXPECT_NE(ownPixels[0], 0x00010203u) << "the picture is drawn at all";
    EXPECT_EQ(drawn(own, 2 * size.cx + 1, 3 * size.cy, true), drawn(ole, 2 * size.cx + 1, 3 * size.cy, true))
        << "drawn stretched";
    own.save(dir.path() + L"\\own.vmp");
    ole.save(dir.path() + L"\\ole.vmp");
    EXPECT_EQ(readFileBytes(dir.path() + L"\\own.vmp"), readFileBytes(dir.path() + L"\\ole.vmp")) << "saved";
}

void expectOlesPictures(const std::vector<testing_support::BitmapKind>& kinds) {
    TempFolder dir;
    for (const testing_support::BitmapKind& k : kinds) {
        SCOPED_TRACE(k.name);
        const platform::ComPtr<IPicture> decoded = platform::decodeWithOle(k.forOle, L"ole.bmp");
        ASSERT_TRUE(decoded) << "OLE reads it";
        if (k.oleReadsIt) {
            EXPECT_TRUE(platform::decodeWithOle(k.bytes, L"ole.bmp")) << "OLE reads it as it stands";
        }
        platform::PicturePtr own;
        try {
            own = platform::decodePicture(k.bytes, L"own.bmp");
        } catch (const platform::Error&) {
            ADD_FAILURE() << "what OLE reads is read without it too";
            continue;
        }
        EXPECT_EQ(own->sizePixels().cx, k.size.cx);
        EXPECT_EQ(own->sizePixels().cy, k.size.cy);
        expectSamePicture(*own, *platform::Picture::fromOle(decoded, {}), dir);
    }
}

TEST(BitmapReading, EveryKindGivesThePixelsSizeAndFileOfOlesPicture) {
    expectOlesPictures(testing_support::plainKinds());
}

// Files short by the last row's padding or tail, colour counts beyond the depth, any planes, and
// run-length codes of every kind, by hand and by another program.
TEST(BitmapReading, WhatWritersLeaveAndRunLengthCodesGiveOlesPicture) {
    expectOlesPictures(testing_support::writtenKinds());
}

TEST(BitmapReading, ImageMagickWritesPalettedBitmapsRunLengthCoded) {
    int coded = 0;
    for (const testing_support::BitmapKind& k : testing_support::writtenKinds()) {
        if (k.name.rfind("ImageMagick", 0) != 0) continue;
        SCOPED_TRACE(k.name);
        ASSERT_GT(k.bytes.size(), 34u);
        EXPECT_EQ(k.bytes[30], BI_RLE8) << "the file is run-length coded";
        ++coded;
    }
    EXPECT_GE(coded, 3) << "the build wrote ImageMagick's files beside the tests";
}

// What cannot be read fails as every unreadable picture does, naming the file; nothing is read
// from beyond the file's end.
TEST(BitmapReading, DamagedOrForeignBitmapsFailNamingTheFile) {
    const std::vector<uint8_t> good = testing_support::makeBmp({"", 8, 6, 4, 256});  // rows of 8 bytes
    auto changed = [&](size_t at, uint32_t value) {
        std::vector<uint8_t> bytes = good;
        std::memcpy(bytes.data() + at, &value, sizeof(value));
        return bytes;
    };
    auto cut = [&](size_t length) { return std::vector<uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length)); };
    struct Damaged {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const std::vector<Damaged> cases = {
        {"only the signature", {'B', 'M'}},
        {"the file header alone", cut(14)},
        {"the info header cut", cut(30)},
        {"the colour table cut", cut(14 + 40 + 100)},
        {"the last row missing", cut(good.size() - 8)},
        {"more than the last row missing", cut(good.size() - 9)},
        {"pixels said to lie beyond the end", changed(10, static_cast<uint32_t>(good.size()))},
        {"a header longer than the file", changed(14, 4000)},
        {"a header of an unknown size", changed(14, 20)},
        {"no width", changed(18, 0)},
        {"a negative width", changed(18, static_cast<uint32_t>(-6))},
        {"no height", changed(22, 0)},
        {"a size far beyond the file", changed(18, 60000)},
        {"no bit count", changed(28, 0)},
        {"plain rows said to be run-length coded", changed(30, BI_RLE8)},
        {"a header size beyond any file", changed(14, 0xFFFFFFF0u)},
    };
    std::vector<Damaged> all = cases;
    // A last row short by nearly all of it, in a bitmap larger than the largest file the program reads.
    std::vector<uint8_t> wide = changed(18, 64 * 1024 * 1024 + 8);
    std::memcpy(wide.data() + 22, "\1\0\0\0", 4);
    all.push_back({"one row wider than the largest file, only its start there", wide});
    const std::vector<testing_support::BitmapKind> coded = testing_support::damagedCodedKinds();
    for (const testing_support::BitmapKind& k : coded) all.push_back({k.name.c_str(), k.bytes});
    for (const Damaged& d : all) {
        SCOPED_TRACE(d.name);
        try {
            platform::decodePicture(d.bytes, L"C:\\damaged.vmp");
            ADD_FAILURE() << "read a damaged bitmap";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.message(), L"Файл не является рисунком, который можно прочитать.\nC:\\damaged.vmp");
        }
    }
}

}  // namespace
