#pragma once
// A persistent drawing surface: a 32-bit bitmap kept selected in a memory DC.
#include "platform/win32/handles.h"

namespace platform {

class Surface {
public:
    Surface(int width, int height, COLORREF fill);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    HDC dc() const { return dc_.get(); }
    int width() const { return width_; }
    int height() const { return height_; }

    void fill(COLORREF colour);
    // A new size; the overlapping part is kept and the rest filled.
    void resize(int width, int height, COLORREF fill);
    // A copy of the surface as a bitmap of its own.
    HBITMAP copyBitmap() const;

private:
    static OwnedGdi makeBitmap(HDC dc, int width, int height);

    OwnedDc dc_;
    OwnedGdi bitmap_;
    HGDIOBJ original_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace platform
