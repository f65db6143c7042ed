#include "platform/drawing/picture.h"

#include "platform/drawing/ole_picture.h"
#include "platform/win32/bmp.h"
#include "platform/win32/errors.h"
#include "platform/win32/file.h"

#include <olectl.h>

namespace platform {
namespace {

constexpr long kHimetricPerInch = 2540;
constexpr wchar_t kCannotWrite[] = L"Не удалось записать файл рисунка.";
constexpr wchar_t kNotAPicture[] = L"Файл не является рисунком, который можно прочитать.\n";

// A null or unreadable bitmap measures 0 by 0, and draw() then paints nothing.
SIZE bitmapSize(HBITMAP bitmap) {
    BITMAP b{};
    if (!bitmap || !GetObjectW(bitmap, sizeof(b), &b)) return SIZE{};
    return SIZE{b.bmWidth, b.bmHeight < 0 ? -b.bmHeight : b.bmHeight};
}

// An icon's size is its colour bitmap's, or half its mask's height for a monochrome one.
SIZE iconSize(HICON icon) {
    ICONINFO info{};
    if (!icon || !GetIconInfo(icon, &info)) return SIZE{};
    // GetIconInfo creates new bitmaps that the caller must delete; these owners do so on each
    // return path.
    OwnedGdi mask(info.hbmMask);
    OwnedGdi colour(info.hbmColor);
    if (colour) return bitmapSize(info.hbmColor);
    const SIZE both = bitmapSize(info.hbmMask);
    // A monochrome icon stacks its two masks in one bitmap, so a mask of 32 by 64 belongs to a 32
    // by 32 icon.
    return SIZE{both.cx, both.cy / 2};
}

Picture::Kind kindOf(IPicture& picture) {
    SHORT type = PICTYPE_NONE;
    picture.get_Type(&type);
    switch (type) {
        case PICTYPE_BITMAP: return Picture::Kind::Bitmap;
        case PICTYPE_METAFILE: return Picture::Kind::Metafile;
        case PICTYPE_ICON: return Picture::Kind::Icon;
        case PICTYPE_ENHMETAFILE: return Picture::Kind::EnhancedMetafile;
        default: return Picture::Kind::Other;
    }
}

// OLE keeps sizes in HIMETRIC; pixels are counted at the screen's resolution.
SIZE olePixels(IPicture& picture) {
    OLE_XSIZE_HIMETRIC w = 0;
    OLE_YSIZE_HIMETRIC h = 0;
    picture.get_Width(&w);
    picture.get_Height(&h);
    HDC screen = GetDC(nullptr);
    // HIMETRIC units are 0.01 mm, 2540 to the inch: a width of 847 at 96 DPI is 847 * 96 / 2540,
    // which MulDiv rounds to 32 pixels.
    const SIZE size{MulDiv(w, GetDeviceCaps(screen, LOGPIXELSX), kHimetricPerInch),
                    MulDiv(h, GetDeviceCaps(screen, LOGPIXELSY), kHimetricPerInch)};
    ReleaseDC(nullptr, screen);
    return size;
}

std::vector<uint32_t> bitmapPixels(HBITMAP bitmap, int width, int height) {
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height asks for the rows from the top down, so the first element is the top-left
    // point. At 32 bits a pixel the rows need no padding, and width times height is the exact
    // buffer size.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    OwnedDc dc(CreateCompatibleDC(nullptr));
    if (!GetDIBits(dc.get(), bitmap, 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS))
        throw Error(L"Не удалось прочитать точки рисунка.");
    return pixels;
}

}  // namespace

// Picture objects are counted like handles; the destructor takes the count back.
Picture::Picture(Made) { detail::countHandle(HandleKind::Picture, +1); }

Picture::~Picture() { detail::countHandle(HandleKind::Picture, -1); }

// Takes ownership of the bitmap, so the caller must not delete it afterwards.
PicturePtr Picture::fromBitmap(HBITMAP bitmap) {
    auto picture = std::make_shared<Picture>(Made{});
    picture->kind_ = Kind::Bitmap;
    picture->bitmap_.reset(bitmap);
    picture->size_ = bitmapSize(bitmap);
    return picture;
}

PicturePtr Picture::fromIcon(HICON icon) {
    auto picture = std::make_shared<Picture>(Made{});
    picture->kind_ = Kind::Icon;
    picture->icon_.reset(icon);
    picture->size_ = iconSize(icon);
    return picture;
}

PicturePtr Picture::fromOle(ComPtr<IPicture> ole, std::vector<uint8_t> sourceBytes) {
    auto picture = std::make_shared<Picture>(Made{});
    // Kind and size are read while ole still holds the picture, before the move below takes it
    // away.
    picture->kind_ = kindOf(*ole.get());
    picture->size_ = olePixels(*ole.get());
    picture->ole_ = std::move(ole);
    picture->sourceBytes_ = std::move(sourceBytes);
    return picture;
}

// The picture keeps ownership of the handle returned, which is valid only as long as the picture
// lives.
UINT_PTR Picture::handle() const {
    if (ole_) {
        OLE_HANDLE h = 0;
        ole_->get_Handle(&h);
        return h;
    }
    return reinterpret_cast<UINT_PTR>(icon_ ? static_cast<HANDLE>(icon_.get()) : bitmap_.get());
}

void Picture::draw(HDC dc, int x, int y) const { drawStretched(dc, x, y, size_.cx, size_.cy); }

void Picture::drawStretched(HDC dc, int x, int y, int width, int height) const {
    if (width <= 0 || height <= 0) return;
    if (ole_) {
        OLE_XSIZE_HIMETRIC w = 0;
        OLE_YSIZE_HIMETRIC h = 0;
        ole_->get_Width(&w);
        ole_->get_Height(&h);
        // OLE's source rectangle runs upwards, so it starts at the full height and extends by -h;
        // otherwise the picture would come out upside down.
        ole_->Render(dc, x, y, width, height, 0, h, w, -h, nullptr);
    } else if (icon_) {
        DrawIconEx(dc, x, y, icon_.get(), width, height, 0, nullptr, DI_NORMAL);
    } else if (bitmap_) {
        OwnedDc source(CreateCompatibleDC(nullptr));
        // Declared after source, so it is destroyed first and the bitmap is deselected before its
        // DC is deleted.
        Selected selected(source.get(), bitmap_.get());
        StretchBlt(dc, x, y, width, height, source.get(), 0, 0, size_.cx, size_.cy, SRCCOPY);
    }
}

void Picture::save(const std::wstring& path) const {
    // A JPEG or GIF decoded by OLE is of this kind too, so it is written as BMP whatever the
    // path's extension.
    if (kind_ == Kind::Bitmap) {
        auto bitmap = reinterpret_cast<HBITMAP>(handle());
        writeWholeFile(path, encodeBmp(size_.cx, size_.cy, bitmapPixels(bitmap, size_.cx, size_.cy)), kCannotWrite);
        return;
    }
    // Icons and metafiles made in memory have no file form of their own here.
    if (sourceBytes_.empty()) throw Error(L"Этот рисунок нельзя сохранить в файл.\n" + path);
    writeWholeFile(path, sourceBytes_, kCannotWrite);
}

// Follows the same choice as save(); 0 for another kind means there are no source bytes and save()
// would throw.
uint64_t Picture::savedBytes() const {
    if (kind() != Kind::Bitmap) return sourceBytes_.size();
    const SIZE size = sizePixels();
    return bmpFileBytes(size.cx, size.cy);
}

PicturePtr loadPicture(const std::wstring& path) {
    return decodePicture(readWholeFile(path, kCannotReadPicture), path);
}

// Bitmaps, what the editor writes, are read by the program itself (bmp.h), never by OLE, which
// reads beyond damaged ones; only other formats need OLE.
PicturePtr decodePicture(std::vector<uint8_t> bytes, const std::wstring& path) {
    if (isBmp(bytes)) {
        OwnedGdi bitmap = decodeBmp(bytes);
        if (!bitmap) throw Error(kNotAPicture + path);
        // release() gives the bitmap up to the picture; without it both owners would delete it.
        return Picture::fromBitmap(static_cast<HBITMAP>(bitmap.release()));
    }
    ComPtr<IPicture> ole = decodeWithOle(bytes, path);
    if (!ole) throw Error(kNotAPicture + path);
    const Picture::Kind kind = kindOf(*ole.get());
    const bool keepSource = kind == Picture::Kind::Icon || kind == Picture::Kind::Metafile ||
                            kind == Picture::Kind::EnhancedMetafile;
    // Other kinds drop their bytes here: save() encodes bitmaps from their pixels and refuses
    // Kind::Other.
    return Picture::fromOle(std::move(ole), keepSource ? std::move(bytes) : std::vector<uint8_t>());
}

}  // namespace platform
