// Bitmaps are read by GDI, without OLE: every kind of bitmap file must give the very pixels, size
// and saved file that OLE's picture of the same bytes gives.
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

// What makeBmp needs to build one file. With core set the height is written without its sign, so a
// top-down bitmap needs the newer header.
struct BmpCase {
    const char* name;
    int bits;
    int width;
    int height;  // negative: rows from the top
    int colors;  // entries of the colour table, 0 for none
    bool core = false;       // the old 12-byte header, with 3-byte colours
    bool bitfields = false;  // masks after the header
};

// Low byte first, as the format stores numbers: 0x1234 becomes 34 12. Bits above the lowest 16 are
// dropped.
void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Pseudo-random but the same at every run.
uint32_t nextRandom(uint32_t& state) {
    // Unsigned arithmetic wraps round by definition, so overflow here is part of the sequence.
    state = state * 1664525u + 1013904223u;
    // The low bits of such a generator repeat after few steps, so the lowest 8 are left out and
    // callers get 24 bits.
    return state >> 8;
}

std::vector<uint8_t> makeBmp(const BmpCase& c) {
    // The seed comes from the case itself, so a case keeps its bytes when others are added or
    // moved.
    uint32_t seed = static_cast<uint32_t>(c.bits * 131 + c.width * 7 + c.height + c.colors);
    const uint32_t headerSize = c.core ? 12 : 40;
    const uint32_t entry = c.core ? 3 : 4;
    const uint32_t masks = c.bitfields ? 12 : 0;
    const uint32_t rows = static_cast<uint32_t>(c.height < 0 ? -c.height : c.height);
    // Rows are padded to whole 4-byte units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // units, 16 bytes.
    const uint32_t stride = (static_cast<uint32_t>(c.width * c.bits) + 31) / 32 * 4;
    // The pixels follow the 14-byte file header, the info header, the masks and the table. For 8
    // bits with 256 colours that is 14 + 40 + 1024 = 1078, or 14 + 12 + 768 = 794 with the old
    // header.
    const uint32_t offBits = 14 + headerSize + masks + static_cast<uint32_t>(c.colors) * entry;
    std::vector<uint8_t> out{'B', 'M'};
    put32(out, offBits + stride * rows);
    put32(out, 0);
    put32(out, offBits);
    put32(out, headerSize);
    // The old header has 16-bit sizes and no room for a compression kind or a colour count, so the
    // size of the table follows from the bit count alone.
    if (c.core) {
        put16(out, static_cast<uint32_t>(c.width));
        put16(out, rows);
        put16(out, 1);
        put16(out, static_cast<uint32_t>(c.bits));
    } else {
        put32(out, static_cast<uint32_t>(c.width));
        // A negative height is written in two's complement, -4 as 0xFFFFFFFC, and that marks rows
        // stored from the top.
        put32(out, static_cast<uint32_t>(c.height));
        put16(out, 1);
        put16(out, static_cast<uint32_t>(c.bits));
        put32(out, c.bitfields ? BI_BITFIELDS : BI_RGB);
        put32(out, stride * rows);
        put32(out, 3780);
        put32(out, 3780);
        // A full table of a small depth is given as 0, "all of them".
        const bool full = c.bits <= 8 && c.colors == (1 << c.bits);
        put32(out, full ? 0 : static_cast<uint32_t>(c.colors));
        put32(out, 0);
    }
    // The masks come in the order red, green, blue, right after the header; offBits has already
    // counted their 12 bytes.
    if (c.bitfields) {
        const bool five65 = c.bits == 16;
        put32(out, five65 ? 0xF800 : 0x00FF0000);
        put32(out, five65 ? 0x07E0 : 0x0000FF00);
        put32(out, five65 ? 0x001F : 0x000000FF);
    }
    // Entries hold blue, green and red, and with the newer header a fourth byte that stays zero.
    for (int i = 0; i < c.colors; ++i) {
        const uint32_t rgb = nextRandom(seed);
        out.push_back(static_cast<uint8_t>(rgb));
        out.push_back(static_cast<uint8_t>(rgb >> 8));
        out.push_back(static_cast<uint8_t>(rgb >> 16));
        if (!c.core) out.push_back(0);
    }
    for (uint32_t i = 0; i < stride * rows; ++i) {
        uint32_t v = nextRandom(seed);
        // Indices within the table: each pixel of a row of small depth names one of its colours.
        if (c.bits <= 8 && c.colors > 0) {
            // Packs 8 / bits indices into one byte. At 4 bits with a table of 5 colours both
            // halves are 0 to 4, so the byte is at most 0x44.
            uint8_t byte = 0;
            for (int bit = 0; bit < 8; bit += c.bits) byte |= static_cast<uint8_t>((nextRandom(seed) % c.colors) << bit);
            v = byte;
        }
        out.push_back(static_cast<uint8_t>(v));
    }
    return out;
}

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

// Odd widths make rows end in padding, which a reader must skip: 3 pixels of 24 bits are 9 bytes
// in a row of 12. The two trailing flags are core and bitfields.
const std::vector<BmpCase> kBitmaps = {
    {"1 bit, bottom-up, odd width", 1, 13, 5, 2},
    {"1 bit, top-down", 1, 9, -4, 2},
    {"1 bit, one colour in the table", 1, 7, 3, 1},
    {"4 bits, bottom-up, odd width", 4, 7, 6, 16},
    {"4 bits, top-down, short table", 4, 5, -3, 5},
    {"8 bits, bottom-up, odd width", 8, 11, 4, 256},
    {"8 bits, top-down, short table", 8, 3, -7, 20},
    {"24 bits, bottom-up, odd width", 24, 5, 3, 0},
    {"24 bits, top-down, odd width", 24, 7, -5, 0},
    {"24 bits with a colour table", 24, 3, 2, 16},
    {"32 bits, bottom-up, odd width", 32, 9, 4, 0},
    {"32 bits, top-down", 32, 4, -3, 0},
    {"32 bits with a colour table", 32, 1, 1, 8},
    {"32 bits with masks", 32, 5, 2, 0, false, true},
    {"16 bits with 5-6-5 masks, odd width", 16, 7, 3, 0, false, true},
    {"16 bits, 5-5-5, top-down", 16, 3, -4, 0},
    {"old header, 8 bits", 8, 5, 3, 256, true},
    {"old header, 24 bits, odd width", 24, 3, 5, 0, true},
    {"one pixel", 24, 1, 1, 0},
};

TEST(BitmapReading, EveryKindGivesThePixelsSizeAndFileOfOlesPicture) {
    TempFolder dir;
    for (const BmpCase& c : kBitmaps) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> bytes = makeBmp(c);
        const platform::ComPtr<IPicture> decoded = platform::decodeWithOle(bytes, L"ole.bmp");
        // OLE's picture is the yardstick, so without it there is nothing to compare and the test
        // ends.
        ASSERT_TRUE(decoded) << "OLE reads it";
        platform::PicturePtr own;
        // A failure is noted and the loop goes on, so one unreadable kind does not hide the
        // results of the others.
        try {
            own = platform::decodePicture(bytes, L"own.bmp");
        } catch (const platform::Error&) {
            ADD_FAILURE() << "what OLE reads is read without it too";
            continue;
        }
        const platform::PicturePtr ole = platform::Picture::fromOle(decoded, {});
        EXPECT_EQ(own->kind(), platform::Picture::Kind::Bitmap);
        EXPECT_EQ(own->kind(), ole->kind());
        const SIZE size = own->sizePixels();
        EXPECT_EQ(size.cx, c.width);
        EXPECT_EQ(size.cy, c.height < 0 ? -c.height : c.height);
        EXPECT_EQ(size.cx, ole->sizePixels().cx);
        EXPECT_EQ(size.cy, ole->sizePixels().cy);
        EXPECT_NE(own->handle(), 0u);
        // The surface is two pixels larger each way, so drawing beyond the picture's own size
        // would show as a difference.
        const std::vector<uint32_t> ownPixels = drawn(*own, size.cx + 2, size.cy + 2, false);
        EXPECT_EQ(ownPixels, drawn(*ole, size.cx + 2, size.cy + 2, false)) << "drawn in natural size";
        // The surface's marker colour as a 32-bit pixel, with red in the third byte. Two pictures
        // that both drew nothing would pass the comparison above but not this.
        EXPECT_NE(ownPixels[0], 0x00010203u) << "the picture is drawn at all";
        // Width and height grow by different factors, 5 by 3 becoming 11 by 9, so uneven scaling
        // is compared as well.
        EXPECT_EQ(drawn(*own, 2 * size.cx + 1, 3 * size.cy, true), drawn(*ole, 2 * size.cx + 1, 3 * size.cy, true))
            << "drawn stretched";
        own->save(dir.path() + L"\\own.vmp");
        ole->save(dir.path() + L"\\ole.vmp");
        EXPECT_EQ(readFileBytes(dir.path() + L"\\own.vmp"), readFileBytes(dir.path() + L"\\ole.vmp")) << "saved";
    }
}

// What cannot be read fails as every unreadable picture does, naming the file; nothing is read
// from beyond the file's end.
TEST(BitmapReading, DamagedOrForeignBitmapsFailNamingTheFile) {
    // 6 pixels of 8 bits take a row of 8 bytes, so the file is 1078 + 4 * 8 = 1110 bytes long.
    const std::vector<uint8_t> good = makeBmp({"", 8, 6, 4, 256});
    // Overwrites four bytes at a place in a copy. At 28 these are the bit count and the low half
    // of the compression kind, which was 0 already.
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
    // The places changed are the pixel offset at 10, header size at 14, width at 18, height at 22,
    // bit count at 28 and compression at 30. The last header size tests for overflow: 0xFFFFFFF0 +
    // 14 + 1024 wraps in 32 bits to 1022, which would seem to lie within the 1110 bytes.
    const std::vector<Damaged> cases = {
        {"only the signature", {'B', 'M'}},
        {"the file header alone", cut(14)},
        {"the info header cut", cut(30)},
        {"the colour table cut", cut(14 + 40 + 100)},
        {"the last row cut", cut(good.size() - 1)},
        {"pixels said to lie beyond the end", changed(10, static_cast<uint32_t>(good.size()))},
        {"a header longer than the file", changed(14, 4000)},
        {"a header of an unknown size", changed(14, 20)},
        {"no width", changed(18, 0)},
        {"a negative width", changed(18, static_cast<uint32_t>(-6))},
        {"no height", changed(22, 0)},
        {"a size far beyond the file", changed(18, 60000)},
        {"no bit count", changed(28, 0)},
        {"run-length coded", changed(30, BI_RLE8)},
        {"a header size beyond any file", changed(14, 0xFFFFFFF0u)},
    };
    for (const Damaged& d : cases) {
        SCOPED_TRACE(d.name);
        try {
            // The bytes are passed in directly; the path serves only to be named in the message.
            platform::decodePicture(d.bytes, L"C:\\damaged.vmp");
            ADD_FAILURE() << "read a damaged bitmap";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.message(), L"Файл не является рисунком, который можно прочитать.\nC:\\damaged.vmp");
        }
    }
}

}  // namespace
