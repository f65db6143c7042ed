// Draws the program's pictures and writes them as 16-colour icons, each with a 32 x 32 and a
// 16 x 16 image: the program's screen with a wave on a grid, and the menu's clock face,
// wrench, information disc and exit disc. Every pixel comes from the shapes below.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// The standard 16-colour palette, as red, green, blue.
constexpr uint8_t kPalette[16][3] = {
    {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0}, {0, 0, 128},   {128, 0, 128},
    {0, 128, 128},   {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};

enum Colour : int {
    Clear = -1, Black = 0, Green = 2, Navy = 4, Silver = 7, Grey = 8, Red = 9, Blue = 12, White = 15
};

// A picture: the colour at a point of the unit square, (0, 0) top-left, or Clear.
using Painter = std::function<int(double x, double y, int size)>;

double distance(double x, double y, double cx, double cy) { return std::hypot(x - cx, y - cy); }

// Distance from (x, y) to the segment (ax, ay)-(bx, by).
double toSegment(double x, double y, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    double t = ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy);
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    return distance(x, y, ax + t * dx, ay + t * dy);
}

// A monitor: grey case, black screen with a green grid and a white wave, a stand below.
int screenWithWave(double x, double y, int size) {
    const double px = 1.0 / size;
    const bool inCase = x >= 0.03 && x <= 0.97 && y >= 0.06 && y <= 0.78;
    const bool inScreen = x >= 0.12 && x <= 0.88 && y >= 0.14 && y <= 0.70;
    if (inScreen) {
        const double wave = 0.42 - 0.17 * std::sin((x - 0.12) / 0.76 * 2 * 3.14159265);
        if (std::fabs(y - wave) < 0.9 * px) return White;
        const int cells = size >= 32 ? 6 : 3;
        const double gx = (x - 0.12) / 0.76 * cells, gy = (y - 0.14) / 0.56 * cells;
        const double step = 1.0 / (0.76 / cells * size);
        if (gx - std::floor(gx) < step || gy - std::floor(gy) < step) return Green;
        return Black;
    }
    if (inCase) {
        const bool edge = x < 0.03 + px || x > 0.97 - px || y < 0.06 + px || y > 0.78 - px;
        return edge ? Black : Silver;
    }
    if (x >= 0.40 && x <= 0.60 && y > 0.78 && y <= 0.86) return Grey;
    if (x >= 0.22 && x <= 0.78 && y > 0.86 && y <= 0.95) return y > 0.95 - px ? Black : Grey;
    return Clear;
}

// A white clock face in a navy rim with twelve marks and two hands at ten past ten.
int clockFace(double x, double y, int size) {
    const double px = 1.0 / size;
    const double r = distance(x, y, 0.5, 0.5);
    if (r > 0.48) return Clear;
    if (r > 0.48 - 2.2 * px) return Navy;
    for (int mark = 0; mark < 12; ++mark) {
        const double a = mark * 3.14159265 / 6;
        const double mx = 0.5 + 0.36 * std::sin(a), my = 0.5 - 0.36 * std::cos(a);
        if (distance(x, y, mx, my) < (mark % 3 == 0 ? 1.3 : 0.8) * px) return Black;
    }
    if (toSegment(x, y, 0.5, 0.5, 0.5 + 0.18, 0.5 - 0.12) < 1.1 * px) return Black;  // hour hand
    if (toSegment(x, y, 0.5, 0.5, 0.5 - 0.10, 0.5 - 0.28) < 0.8 * px) return Black;  // minute hand
    if (r < 1.2 * px) return Red;
    return White;
}

// A grey open-ended wrench lying from bottom-left to top-right.
int wrench(double x, double y, int size) {
    const double px = 1.0 / size;
    const double hx = 0.68, hy = 0.32;  // middle of the head
    const double head = distance(x, y, hx, hy);
    // The jaw: a slot cut into the head towards the top-right.
    const double ux = 0.7071, uy = -0.7071;
    const double along = (x - hx) * ux + (y - hy) * uy, across = (x - hx) * uy - (y - hy) * -ux;
    const bool slot = along > -0.02 && std::fabs(across) < 0.09;
    const bool inHead = head < 0.26 && !slot;
    const bool inShaft = toSegment(x, y, 0.16, 0.84, hx, hy) < 0.085;
    const bool inTail = distance(x, y, 0.16, 0.84) < 0.11;
    if (!(inHead || inShaft || inTail)) return Clear;
    // Dark along the lower-right side, as if lit from the top-left.
    const double nx = x + 1.5 * px, ny = y + 1.5 * px;
    const double headN = distance(nx, ny, hx, hy);
    const double alongN = (nx - hx) * ux + (ny - hy) * uy, acrossN = (nx - hx) * uy - (ny - hy) * -ux;
    const bool slotN = alongN > -0.02 && std::fabs(acrossN) < 0.09;
    const bool stillInside = (headN < 0.26 && !slotN) || toSegment(nx, ny, 0.16, 0.84, hx, hy) < 0.085 ||
                             distance(nx, ny, 0.16, 0.84) < 0.11;
    if (!stillInside) return Black;
    if (distance(x, y, 0.16, 0.84) < 0.04) return Grey;  // the hole in the tail
    return Silver;
}

int disc(double x, double y, int size, int fill, const std::function<bool(double, double, double)>& mark) {
    const double px = 1.0 / size;
    const double r = distance(x, y, 0.5, 0.5);
    if (r > 0.48) return Clear;
    if (r > 0.48 - 1.2 * px) return Black;
    return mark(x, y, px) ? White : fill;
}

// A blue disc with a white "i".
int information(double x, double y, int size) {
    return disc(x, y, size, Blue, [](double x, double y, double px) {
        if (distance(x, y, 0.5, 0.27) < std::max(0.065, 1.3 * px)) return true;
        const double half = std::max(0.06, 1.1 * px);
        return std::fabs(x - 0.5) < half && y > 0.40 && y < 0.78;
    });
}

// A red disc with a white cross.
int exitCross(double x, double y, int size) {
    return disc(x, y, size, Red, [](double x, double y, double px) {
        const double w = std::max(0.055, 1.1 * px);
        return toSegment(x, y, 0.30, 0.30, 0.70, 0.70) < w || toSegment(x, y, 0.30, 0.70, 0.70, 0.30) < w;
    });
}

void put16(std::vector<uint8_t>& out, uint16_t v) { out.push_back(v & 0xFF); out.push_back(v >> 8); }
void put32(std::vector<uint8_t>& out, uint32_t v) { put16(out, v & 0xFFFF); put16(out, v >> 16); }

// One icon image: header, palette, colour pixels (4 bits), then the transparency mask.
std::vector<uint8_t> image(const Painter& paint, int size) {
    const int colourRow = (size * 4 + 31) / 32 * 4;
    const int maskRow = (size + 31) / 32 * 4;
    std::vector<uint8_t> out;
    put32(out, 40);
    put32(out, size);
    put32(out, size * 2);  // colour and mask
    put16(out, 1);
    put16(out, 4);
    put32(out, 0);
    put32(out, (colourRow + maskRow) * size);
    put32(out, 0);
    put32(out, 0);
    put32(out, 16);
    put32(out, 0);
    for (const auto& c : kPalette) { out.push_back(c[2]); out.push_back(c[1]); out.push_back(c[0]); out.push_back(0); }
    std::vector<uint8_t> colour(colourRow * size), mask(maskRow * size);
    for (int row = 0; row < size; ++row) {
        const int y = size - 1 - row;  // bottom-up
        for (int x = 0; x < size; ++x) {
            const int c = paint((x + 0.5) / size, (y + 0.5) / size, size);
            const int index = c == Clear ? 0 : c;
            colour[row * colourRow + x / 2] |= static_cast<uint8_t>(x % 2 ? index : index << 4);
            if (c == Clear) mask[row * maskRow + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
        }
    }
    out.insert(out.end(), colour.begin(), colour.end());
    out.insert(out.end(), mask.begin(), mask.end());
    return out;
}

bool writeIcon(const std::string& path, const Painter& paint) {
    const int sizes[] = {32, 16};
    std::vector<std::vector<uint8_t>> images;
    for (int s : sizes) images.push_back(image(paint, s));
    std::vector<uint8_t> out;
    put16(out, 0);
    put16(out, 1);
    put16(out, static_cast<uint16_t>(images.size()));
    uint32_t offset = 6 + 16 * static_cast<uint32_t>(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        out.push_back(static_cast<uint8_t>(sizes[i]));
        out.push_back(static_cast<uint8_t>(sizes[i]));
        out.push_back(16);
        out.push_back(0);
        put16(out, 1);
        put16(out, 4);
        put32(out, static_cast<uint32_t>(images[i].size()));
        put32(out, offset);
        offset += static_cast<uint32_t>(images[i].size());
    }
    for (const auto& img : images) out.insert(out.end(), img.begin(), img.end());
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mkicons <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    const struct {
        const char* name;
        Painter paint;
    } icons[] = {{"vesmira.ico", screenWithWave}, {"clock.ico", clockFace}, {"wrench.ico", wrench},
                 {"about.ico", information},      {"exit.ico", exitCross}};
    for (const auto& icon : icons)
        if (!writeIcon(folder + "/" + icon.name, icon.paint)) {
            std::fprintf(stderr, "mkicons: cannot write %s\n", icon.name);
            return 1;
        }
    return 0;
}
