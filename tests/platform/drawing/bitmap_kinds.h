#pragma once
// Bitmap files of the kinds the program reads without OLE, each with the bytes whose OLE picture it
// must give: plain rows of every depth, files a little short or with odd header fields as writers
// leave them, run-length coded ones by hand and by ImageMagick; and coded files too damaged to read.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

struct BmpCase {
    const char* name;
    int bits;
    int width;
    int height;  // negative: rows from the top
    int colors;  // entries of the colour table, 0 for none
    bool core = false;       // the old 12-byte header, with 3-byte colours
    bool bitfields = false;  // masks after the header
    int colorsUsed = -1;     // biClrUsed as written; -1: the entries given (0 for a full table)
    int planes = 1;
    int shortBy = 0;       // bytes left out at the file's end
    int offBitsLate = 0;   // bfOffBits said this many bytes later than the rows begin
};

// A file of plain rows with pseudo-random pixels, the same at every run.
std::vector<uint8_t> makeBmp(const BmpCase& c);

struct BitmapKind {
    std::string name;
    std::vector<uint8_t> bytes;
    // What OLE is given for the picture these bytes must show: the bytes themselves, or where OLE
    // would read beyond them, the same file with what it lacks as 0 (or with the field OLE refuses
    // set as usual).
    std::vector<uint8_t> forOle;
    bool oleReadsIt = true;  // whether OLE takes the bytes as they stand
    SIZE size{};             // the pixels it is made with
};

// Plain bitmaps of every depth and header, small.
std::vector<BitmapKind> plainKinds();
// Files as writers leave them and run-length coded ones, each at least 97 x 49 pixels; ImageMagick's
// from the folder the build writes them to, each named with its size ("gradient_97x61.bmp").
std::vector<BitmapKind> writtenKinds();
// Run-length coded files whose codes go outside the bitmap or the data.
std::vector<BitmapKind> damagedCodedKinds();

// OLE's picture of the bytes drawn at (0, 0) on a surface of the size filled with `background`,
// row by row from the top; empty when OLE does not read them.
std::vector<COLORREF> drawnByOle(const std::vector<uint8_t>& bytes, int width, int height, COLORREF background);

}  // namespace testing_support
