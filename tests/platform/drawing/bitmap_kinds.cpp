/*
 * Builds bitmap files in memory byte by byte, takes others from a folder on disk, and pairs each
 * with the bytes OLE decodes for comparison. A BmpCase goes through makeBmp and comes out as plain
 * rows; run-length codes are collected in a Codes object, and codedBmp puts headers and a colour
 * table before them. Both paths give a BitmapKind whose two byte vectors start equal; short files
 * and the one without planes then change what OLE gets. Random values are seeded from a file's own
 * description, so calls share no state and may come in any order.
 */
#include "platform/drawing/bitmap_kinds.h"

#include "platform/drawing/ole_picture.h"
#include "platform/drawing/picture.h"
#include "platform/drawing/surface.h"
#include "platform/win32/program.h"
#include "platform/win32/text.h"
#include "support/test_folder.h"

#include <algorithm>
#include <cstdio>

namespace testing_support {
namespace {

void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
// Overwrites four bytes, low byte first, and does not grow the vector, so at + 3 must lie within
// it. In the header the width is at 18, the height at 22 and the size of the coded data at 34.
void set32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

// Pseudo-random but the same at every run.
uint32_t nextRandom(uint32_t& state) {
    // The sequence relies on unsigned arithmetic wrapping at 32 bits. The low 8 bits repeat after
    // at most 256 steps, so they are dropped; the 24 left are enough for the three bytes of a
    // colour.
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

// The seed is a copy, so the caller's sequence does not move on. Colours are written blue, green,
// red, and the old header's entries go without the fourth byte.
void putColours(std::vector<uint8_t>& out, int count, uint32_t seed, bool core) {
    for (int i = 0; i < count; ++i) {
        const uint32_t rgb = nextRandom(seed);
        out.push_back(static_cast<uint8_t>(rgb));
        out.push_back(static_cast<uint8_t>(rgb >> 8));
        out.push_back(static_cast<uint8_t>(rgb >> 16));
        if (!core) out.push_back(0);
    }
}

// Run-length codes as a writer puts them, one call a code.
class Codes {
public:
    explicit Codes(int bits) : bits_(bits) {}
    // The count must be 1 to 255, since a first byte of 0 marks the other codes. At 4 bits the
    // value holds two indices that take turns, the high half first: run(5, 0x12) is 1 2 1 2 1.
    Codes& run(int count, uint8_t value) {
        push(count, value);
        return *this;
    }
    // Pixels as they stand (indices, one a pixel), padded to a whole word.
    Codes& absolute(const std::vector<uint8_t>& indices) {
        // After a 0 the second byte is the number of pixels, but 0, 1 and 2 there mean end of
        // line, end of bitmap and delta. So the list needs 3 to 255 indices; an empty one would
        // end the line.
        push(0, static_cast<uint8_t>(indices.size()));
        const size_t start = bytes_.size();
        for (size_t i = 0; i < indices.size(); ++i) {
            // At 4 bits an even position opens a byte and the next fills its low half: 1 2 3 4 5
            // becomes 12 34 50, and the padding makes that four bytes.
            if (bits_ == 8) bytes_.push_back(indices[i]);
            else if (i % 2 == 0) bytes_.push_back(static_cast<uint8_t>(indices[i] << 4));
            else bytes_.back() = static_cast<uint8_t>(bytes_.back() | (indices[i] & 0xF));
        }
        // Without this byte a reader would take the second byte of the next code for its first.
        if ((bytes_.size() - start) % 2) bytes_.push_back(0);
        return *this;
    }
    Codes& delta(int right, int up) {
        push(0, 2);
        push(right, static_cast<uint8_t>(up));
        return *this;
    }
    Codes& endOfLine() {
        push(0, 0);
        return *this;
    }
    Codes& endOfBitmap() {
        push(0, 1);
        return *this;
    }
    // The reference holds only while the object lives. A chain on a temporary can pass it straight
    // to codedBmp, which copies the bytes first.
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    void push(int a, uint8_t b) {
        bytes_.push_back(static_cast<uint8_t>(a));
        bytes_.push_back(b);
    }
    int bits_;
    std::vector<uint8_t> bytes_;
};

struct CodedFile {
    int bits;
    int width;
    int height;
    int colors;  // entries of the table; 0 in biClrUsed when it is the full table
};

// The codes are copied unchecked, so a test can pass ones that leave the bitmap. They begin after
// 54 bytes of headers and four bytes a colour: at 854 for 200 colours.
std::vector<uint8_t> codedBmp(const CodedFile& f, const std::vector<uint8_t>& codes) {
    const uint32_t offBits = 14 + 40 + static_cast<uint32_t>(f.colors) * 4;
    std::vector<uint8_t> out{'B', 'M'};
    put32(out, offBits + static_cast<uint32_t>(codes.size()));
    put32(out, 0);
    put32(out, offBits);
    put32(out, 40);
    put32(out, static_cast<uint32_t>(f.width));
    put32(out, static_cast<uint32_t>(f.height));
    put16(out, 1);
    put16(out, static_cast<uint32_t>(f.bits));
    put32(out, f.bits == 8 ? BI_RLE8 : BI_RLE4);
    put32(out, static_cast<uint32_t>(codes.size()));
    put32(out, 3780);
    put32(out, 3780);
    put32(out, f.colors == (1 << f.bits) ? 0 : static_cast<uint32_t>(f.colors));
    put32(out, 0);
    putColours(out, f.colors, static_cast<uint32_t>(f.width * 31 + f.height), false);
    out.insert(out.end(), codes.begin(), codes.end());
    return out;
}

// Every kind of code on the rows of a bitmap `width` wide, rows padded to `rowEnd` pixels:
// encoded runs of odd and even length, absolute runs of both, deltas along a row and up the
// bitmap (over whole rows), rows ended early, at the width and at the padding's end, and an end
// code before the top rows. Indices go up to `largest`.
Codes everyCode(int bits, int width, int height, int rowEnd, int largest) {
    Codes c(bits);
    auto index = [&](int v) { return static_cast<uint8_t>(v % (largest + 1)); };
    // The two indices of a 4-bit run are taken 7 apart so that neighbouring pixels differ.
    auto runValue = [&](int v) { return bits == 8 ? index(v) : static_cast<uint8_t>(index(v) << 4 | index(v + 7)); };
    for (int y = 0; y < height; ++y) {
        // Six rows at the top are left without codes. The jumps below make the loop pass over 21,
        // 22 and 31 to 33, so height - 6 must not be one of these, or this end would be missed;
        // heights 50, 56 and 57 stop at 44, 50 and 51.
        if (y == height - 6) {
            c.endOfBitmap();
            return c;
        }
        // Rows 30 to 32 get no codes at all. y has to follow the move, or it would no longer name
        // the row a reader has reached.
        if (y == 30) {
            c.delta(0, 3);
            y += 3;
        }
        int x = 0;
        // A row opens with a run of 7 to 11 pixels, 3 to 6 as they stand and a gap of 5 to 7. That
        // is 24 at most, well short of the nearest row end at the widths used, 49.
        c.run(7 + y % 5, runValue(y));
        x += 7 + y % 5;
        std::vector<uint8_t> pixels;
        for (int i = 0; i < 3 + y % 4; ++i) pixels.push_back(index(y * 3 + i * 5));
        c.absolute(pixels);
        x += static_cast<int>(pixels.size());
        c.delta(5 + y % 3, 0);
        x += 5 + y % 3;
        if (y == 20) {
            // Leaves row 20 part way and lands in row 22, ten pixels further right. The row's end
            // below is worked out from the new y.
            c.delta(10, 2);
            x += 10;
            y += 2;
        }
        // At width 102 row 0 stops at 52, row 1 at 102 and row 2 at 104, within the padding.
        const int end = y % 3 == 0 ? width / 2 + 1 : y % 3 == 1 ? width : rowEnd;
        for (int n = 0; x < end; x += n) {
            // Runs are 21 to 40 long or what is left of the row: row 0 at width 102 arrives with x
            // = 15, takes 36 pixels, then 1.
            n = std::min(end - x, 21 + (x + y) % 20);
            c.run(n, runValue(x + y));
        }
        c.endOfLine();
    }
    return c;
}

std::wstring writtenFolder() { return platform::appFolder() + L"\\..\\written_by_imagemagick"; }

BitmapKind same(std::string name, std::vector<uint8_t> bytes, SIZE size) {
    BitmapKind k{std::move(name), bytes, bytes, true, size};
    return k;
}

SIZE sizeOf(const BmpCase& c) { return SIZE{c.width, c.height < 0 ? -c.height : c.height}; }

BitmapKind plain(std::string name, const BmpCase& c) { return same(std::move(name), makeBmp(c), sizeOf(c)); }

BitmapKind coded(std::string name, const CodedFile& f, const Codes& codes) {
    return same(std::move(name), codedBmp(f, codes.bytes()), SIZE{f.width, f.height});
}

// The size in a name such as "gradient_97x61.bmp".
SIZE sizeInName(const std::wstring& name) {
    // Stays 0 x 0 if no size can be read. Without an underscore the name is read from its start,
    // as npos + 1 wraps to 0.
    SIZE size{};
    swscanf(name.c_str() + name.find_last_of(L'_') + 1, L"%ldx%ld", &size.cx, &size.cy);
    return size;
}

// A plain file short at its end: OLE takes it, reading what lies beyond; the picture is that of
// the file with what it lacks as 0.
BitmapKind shortFile(std::string name, const BmpCase& c) {
    BitmapKind k = plain(std::move(name), c);
    // Only OLE's copy is filled up. Rows said to begin one byte late also end one byte late, so
    // offBitsLate needs zeros just as shortBy does.
    k.forOle.insert(k.forOle.end(), static_cast<size_t>(c.shortBy + c.offBitsLate), 0);
    return k;
}

}  // namespace

// Planes, colorsUsed, offBitsLate and shortBy enter neither the seed nor the layout, so cases that
// differ only in these get the same colours and pixels.
std::vector<uint8_t> makeBmp(const BmpCase& c) {
    uint32_t seed = static_cast<uint32_t>(c.bits * 131 + c.width * 7 + c.height + c.colors);
    const uint32_t headerSize = c.core ? 12 : 40;
    const uint32_t entry = c.core ? 3 : 4;
    const uint32_t masks = c.bitfields ? 12 : 0;
    const uint32_t rows = static_cast<uint32_t>(c.height < 0 ? -c.height : c.height);
    // Rows fill whole 32-bit words: 101 pixels of 24 bits are 2424 bits, so 76 words or 304 bytes,
    // one more than the pixels need.
    const uint32_t stride = (static_cast<uint32_t>(c.width * c.bits) + 31) / 32 * 4;
    const uint32_t rowsAt = 14 + headerSize + masks + static_cast<uint32_t>(c.colors) * entry;
    std::vector<uint8_t> out{'B', 'M'};
    // The sizes in the headers are those of the complete file; shortBy takes its bytes off at the
    // very end and leaves these fields alone.
    put32(out, rowsAt + stride * rows);
    put32(out, 0);
    put32(out, rowsAt + static_cast<uint32_t>(c.offBitsLate));
    put32(out, headerSize);
    if (c.core) {
        put16(out, static_cast<uint32_t>(c.width));
        put16(out, rows);
        put16(out, static_cast<uint32_t>(c.planes));
        put16(out, static_cast<uint32_t>(c.bits));
    } else {
        put32(out, static_cast<uint32_t>(c.width));
        put32(out, static_cast<uint32_t>(c.height));
        put16(out, static_cast<uint32_t>(c.planes));
        put16(out, static_cast<uint32_t>(c.bits));
        put32(out, c.bitfields ? BI_BITFIELDS : BI_RGB);
        put32(out, stride * rows);
        put32(out, 3780);
        put32(out, 3780);
        // A full table of a small depth is given as 0, "all of them".
        const bool full = c.bits <= 8 && c.colors == (1 << c.bits);
        const uint32_t used = full ? 0 : static_cast<uint32_t>(c.colors);
        // A count given by the case wins; otherwise 20 colours at 8 bits are written as 20, and
        // 256 as 0.
        put32(out, c.colorsUsed >= 0 ? static_cast<uint32_t>(c.colorsUsed) : used);
        put32(out, 0);
    }
    if (c.bitfields) {
        const bool five65 = c.bits == 16;
        put32(out, five65 ? 0xF800 : 0x00FF0000);
        put32(out, five65 ? 0x07E0 : 0x0000FF00);
        put32(out, five65 ? 0x001F : 0x000000FF);
    }
    // The table gets a seed of its own, so writing it does not move the sequence the pixels are
    // taken from.
    putColours(out, c.colors, nextRandom(seed), c.core);
    for (uint32_t i = 0; i < stride * rows; ++i) {
        uint32_t v = nextRandom(seed);
        // Indices within the table: each pixel of a row of small depth names one of its colours.
        if (c.bits <= 8 && c.colors > 0) {
            uint8_t byte = 0;
            // A byte takes eight indices at 1 bit, two at 4 and one at 8. With five colours none
            // is above 4. Padding bytes are filled the same way.
            for (int bit = 0; bit < 8; bit += c.bits) byte |= static_cast<uint8_t>((nextRandom(seed) % c.colors) << bit);
            v = byte;
        }
        out.push_back(static_cast<uint8_t>(v));
    }
    out.resize(out.size() - static_cast<size_t>(c.shortBy));
    return out;
}

std::vector<BitmapKind> plainKinds() {
    // Values stand in the order of BmpCase's members, so a member added in the middle would shift
    // them. The last file is 54 + 3 * 16 = 102 bytes long, while 256 colours alone would take
    // 1024.
    const BmpCase cases[] = {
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
        {"24 bits, 300 colours said to be used, none given, fewer bytes than 256 would take", 24, 5, 3, 0, false,
         false, 300},
    };
    std::vector<BitmapKind> kinds;
    for (const BmpCase& c : cases) kinds.push_back(plain(c.name, c));
    return kinds;
}

std::vector<BitmapKind> writtenKinds() {
    std::vector<BitmapKind> kinds;
    // Rows that end early.
    const BmpCase shortOnes[] = {
        {.name = "24 bits, the last row without its padding byte", .bits = 24, .width = 101, .height = 53,
         .colors = 0, .shortBy = 1},
        {.name = "24 bits, bfOffBits one byte late", .bits = 24, .width = 101, .height = 53, .colors = 0,
         .offBitsLate = 1},
        {.name = "8 bits, the last row without its last 40 bytes", .bits = 8, .width = 99, .height = 50,
         .colors = 256, .shortBy = 40},
        {.name = "4 bits, top-down, the last row without its padding", .bits = 4, .width = 97, .height = -49,
         .colors = 16, .shortBy = 3},
        {.name = "32 bits, the last row without three bytes of its last pixel", .bits = 32, .width = 98,
         .height = 49, .colors = 0, .shortBy = 3},
    };
    for (const BmpCase& c : shortOnes) kinds.push_back(shortFile(c.name, c));
    const BmpCase odd[] = {
        // Colour counts beyond what the depth uses.
        {.name = "24 bits, 300 colours said to be used, none given", .bits = 24, .width = 99, .height = 50,
         .colors = 0, .colorsUsed = 300},
        {.name = "1 bit, 256 colours said, 2 given", .bits = 1, .width = 101, .height = 51, .colors = 2,
         .colorsUsed = 256},
        {.name = "8 bits, 300 colours said, 256 given", .bits = 8, .width = 97, .height = 49, .colors = 256,
         .colorsUsed = 300},
        // Planes, which only the first header of all had a use for.
        {.name = "24 bits, 2 planes", .bits = 24, .width = 99, .height = 49, .colors = 0, .planes = 2},
        {.name = "8 bits, 7 planes", .bits = 8, .width = 101, .height = 50, .colors = 256, .planes = 7},
        {.name = "old header, 4 bits, 3 planes", .bits = 4, .width = 97, .height = 51, .colors = 16, .core = true,
         .planes = 3},
    };
    for (const BmpCase& c : odd) kinds.push_back(plain(c.name, c));
    BmpCase planes{.name = "32 bits, no planes", .bits = 32, .width = 98, .height = 50, .colors = 0, .planes = 0};
    BitmapKind noPlanes = plain(planes.name, planes);
    planes.planes = 1;
    // noPlanes.bytes was made before the change and keeps its 0; the two files differ in that
    // field alone.
    noPlanes.forOle = makeBmp(planes);
    noPlanes.oleReadsIt = false;  // OLE refuses 0 planes alone of all counts
    kinds.push_back(noPlanes);

    // Run-length coded by hand.
    kinds.push_back(
        coded("8-bit codes of every kind, a short table", {8, 102, 56, 200}, everyCode(8, 102, 56, 104, 255)));
    // 104 is the row with its padding, in pixels: 101 or 97 pixels of 4 bits both take 13 words of
    // 8.
    kinds.push_back(coded("4-bit codes of every kind, odd width", {4, 101, 57, 16}, everyCode(4, 101, 57, 104, 15)));
    kinds.push_back(coded("4-bit codes, 9 colours", {4, 97, 50, 9}, everyCode(4, 97, 50, 104, 8)));
    {
        // Every row ended, and nothing after the last.
        Codes c(8);
        for (int y = 0; y < 49; ++y)
            c.run(60, static_cast<uint8_t>(y * 5)).run(37, static_cast<uint8_t>(y + 1)).endOfLine();
        kinds.push_back(coded("8-bit codes without an end code after the last row", {8, 97, 49, 256}, c));
    }

    // Run-length coded by ImageMagick.
    const std::wstring folder = writtenFolder();
    for (const std::wstring& name : namesIn(folder)) {
        std::vector<uint8_t> bytes = readFileBytes(folder + L"\\" + name);
        // The expected size comes from the name, not the header, so that it can be held against
        // what the reader finds.
        kinds.push_back(same("ImageMagick's " + platform::toAnsi(name, CP_UTF8), std::move(bytes), sizeInName(name)));
    }
    return kinds;
}

std::vector<BitmapKind> damagedCodedKinds() {
    const CodedFile file{8, 97, 49, 256};  // rows of 100 pixels with their padding
    // Whole rows of the bitmap, then the codes of a case.
    auto rows = [](int bits, int count) {
        Codes c(bits);
        // Each row takes four bytes, a run and an end of line, and the next code starts in row
        // `count`.
        for (int y = 0; y < count; ++y) c.run(97, static_cast<uint8_t>(y)).endOfLine();
        return c;
    };
    std::vector<BitmapKind> kinds;
    auto add = [&](const char* name, std::vector<uint8_t> bytes) {
        kinds.push_back(same(name, std::move(bytes), SIZE{file.width, file.height}));
    };
    // A row has room for 100 pixels, so 101 is the first length too long.
    add("an encoded run past the row's padding", codedBmp(file, rows(8, 3).run(101, 1).endOfBitmap().bytes()));
    // 97 + 4 = 101: neither run is too long alone, so a reader has to add them up.
    add("runs that together go past the row's padding",
        codedBmp(file, rows(8, 3).run(97, 1).run(4, 1).endOfBitmap().bytes()));
    add("an absolute run past the row's padding",
        codedBmp(file, rows(8, 3).run(95, 1).absolute({1, 2, 3, 4, 5, 6}).endOfBitmap().bytes()));
    // At 4 bits a row of 97 has room for 104 pixels.
    add("a 4-bit run past the row's padding",
        codedBmp({4, 97, 49, 16}, rows(4, 2).run(105, 0x12).endOfBitmap().bytes()));
    add("a delta past the right edge", codedBmp(file, rows(8, 3).run(50, 1).delta(51, 0).endOfBitmap().bytes()));
    // Goes from row 40 to row 50, while the top row is 48.
    add("a delta past the top", codedBmp(file, rows(8, 40).run(5, 1).delta(0, 10).endOfBitmap().bytes()));
    add("a run above the top row", codedBmp(file, rows(8, 49).run(5, 1).endOfBitmap().bytes()));
    add("no end: the codes stop within the bitmap", codedBmp(file, rows(8, 30).run(5, 1).bytes()));
    {
        std::vector<uint8_t> bytes = codedBmp(file, rows(8, 30).absolute({1, 2, 3, 4, 5, 6, 7, 8, 9}).bytes());
        // The nine indices take 12 bytes with their mark and padding; the cut leaves the mark and
        // five of them.
        bytes.resize(bytes.size() - 5);
        // The coded size shrinks with the file, so that it is the run that ends too early and not
        // the field that points beyond the file. 54 + 1024 bytes come before the codes.
        set32(bytes, 34, static_cast<uint32_t>(bytes.size() - 54 - 1024));
        add("an absolute run cut by the file's end", bytes);
    }
    {
        std::vector<uint8_t> bytes = codedBmp(file, rows(8, 49).endOfBitmap().bytes());
        set32(bytes, 34, 0);
        add("no coded size: no codes", bytes);
    }
    {
        std::vector<uint8_t> bytes = codedBmp(file, rows(8, 49).endOfBitmap().bytes());
        // At four bytes a row, 40 bytes hold 10 of the 49 rows and no end code.
        set32(bytes, 34, 40);
        add("a coded size that ends the codes early", bytes);
    }
    {
        std::vector<uint8_t> bytes = codedBmp(file, rows(8, 49).endOfBitmap().bytes());
        set32(bytes, 22, static_cast<uint32_t>(-49));
        add("coded rows from the top", bytes);
    }
    {
        std::vector<uint8_t> bytes = codedBmp(file, rows(8, 49).endOfBitmap().bytes());
        // The bit count is at 28; the compression field still says 8-bit codes, so the two
        // disagree.
        bytes[28] = 4;
        add("8-bit codes said to be 4-bit pixels", bytes);
    }
    {
        std::vector<uint8_t> bytes = codedBmp(file, Codes(8).endOfBitmap().bytes());
        // 60000 * 60000 pixels are more than a signed 32-bit number can count, and the file has
        // two bytes of codes for them.
        set32(bytes, 18, 60000);
        set32(bytes, 22, 60000);
        add("a few codes for a bitmap larger than the largest file", bytes);
    }
    return kinds;
}

std::vector<COLORREF> drawnByOle(const std::vector<uint8_t>& bytes, int width, int height, COLORREF background) {
    const platform::ComPtr<IPicture> decoded = platform::decodeWithOle(bytes, L"ole.bmp");
    if (!decoded) return {};
    const platform::PicturePtr picture = platform::Picture::fromOle(decoded, {});
    platform::Surface surface(width, height, background);
    picture->draw(surface.dc(), 0, 0);
    std::vector<COLORREF> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    BITMAPINFO info{};
    // The negative height asks for the top row first; 32-bit rows have no padding, so the vector
    // is filled without gaps.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    HBITMAP bitmap = static_cast<HBITMAP>(GetCurrentObject(surface.dc(), OBJ_BITMAP));
    // The call returns the rows it copied, and anything but all of them gives an empty result, as
    // a refusal by OLE does.
    if (GetDIBits(surface.dc(), bitmap, 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS) != height)
        return {};
    // Rows of 0x00RRGGBB, as COLORREFs.
    for (COLORREF& p : pixels) p = RGB(p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF);
    return pixels;
}

}  // namespace testing_support
