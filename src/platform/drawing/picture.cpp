#include "platform/drawing/picture.h"

#include "platform/win32/bmp.h"
#include "platform/win32/errors.h"
#include "platform/win32/file.h"
#include "platform/win32/handles.h"

#include <olectl.h>

namespace platform {
namespace {

constexpr long kHimetricPerInch = 2540;
constexpr wchar_t kCannotWrite[] = L"Не удалось записать файл рисунка.";

std::shared_ptr<const Picture> wrapHandle(PICTDESC& desc) {
    ComPtr<IPicture> picture;
    if (FAILED(OleCreatePictureIndirect(&desc, IID_IPicture, TRUE, picture.putVoid())))
        throw Error(L"Не удалось создать рисунок.");
    return std::make_shared<const Picture>(std::move(picture), std::vector<uint8_t>());
}

std::vector<uint32_t> bitmapPixels(HBITMAP bitmap, int width, int height) {
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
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

PicturePtr Picture::fromBitmap(HBITMAP bitmap) {
    PICTDESC desc{};
    desc.cbSizeofstruct = sizeof(desc);
    desc.picType = PICTYPE_BITMAP;
    desc.bmp.hbitmap = bitmap;
    return wrapHandle(desc);
}

PicturePtr Picture::fromIcon(HICON icon) {
    PICTDESC desc{};
    desc.cbSizeofstruct = sizeof(desc);
    desc.picType = PICTYPE_ICON;
    desc.icon.hicon = icon;
    return wrapHandle(desc);
}

Picture::Picture(ComPtr<IPicture> picture, std::vector<uint8_t> sourceBytes)
    : picture_(std::move(picture)), sourceBytes_(std::move(sourceBytes)) {
    detail::countHandle(HandleKind::Picture, +1);
}

Picture::~Picture() { detail::countHandle(HandleKind::Picture, -1); }

Picture::Kind Picture::kind() const {
    SHORT type = PICTYPE_NONE;
    picture_->get_Type(&type);
    switch (type) {
        case PICTYPE_BITMAP: return Kind::Bitmap;
        case PICTYPE_METAFILE: return Kind::Metafile;
        case PICTYPE_ICON: return Kind::Icon;
        case PICTYPE_ENHMETAFILE: return Kind::EnhancedMetafile;
        default: return Kind::Other;
    }
}

OLE_HANDLE Picture::handle() const {
    OLE_HANDLE h = 0;
    picture_->get_Handle(&h);
    return h;
}

SIZE Picture::sizePixels() const {
    OLE_XSIZE_HIMETRIC w = 0;
    OLE_YSIZE_HIMETRIC h = 0;
    picture_->get_Width(&w);
    picture_->get_Height(&h);
    HDC screen = GetDC(nullptr);
    const SIZE size{MulDiv(w, GetDeviceCaps(screen, LOGPIXELSX), kHimetricPerInch),
                    MulDiv(h, GetDeviceCaps(screen, LOGPIXELSY), kHimetricPerInch)};
    ReleaseDC(nullptr, screen);
    return size;
}

void Picture::draw(HDC dc, int x, int y) const {
    const SIZE size = sizePixels();
    drawStretched(dc, x, y, size.cx, size.cy);
}

void Picture::drawStretched(HDC dc, int x, int y, int width, int height) const {
    if (width <= 0 || height <= 0) return;
    OLE_XSIZE_HIMETRIC w = 0;
    OLE_YSIZE_HIMETRIC h = 0;
    picture_->get_Width(&w);
    picture_->get_Height(&h);
    picture_->Render(dc, x, y, width, height, 0, h, w, -h, nullptr);
}

void Picture::save(const std::wstring& path) const {
    if (kind() == Kind::Bitmap) {
        const SIZE size = sizePixels();
        auto bitmap = reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(handle()));
        writeWholeFile(path, encodeBmp(size.cx, size.cy, bitmapPixels(bitmap, size.cx, size.cy)), kCannotWrite);
        return;
    }
    // Icons and metafiles made in memory have no file form of their own here.
    if (sourceBytes_.empty()) throw Error(L"Этот рисунок нельзя сохранить в файл.\n" + path);
    writeWholeFile(path, sourceBytes_, kCannotWrite);
}

uint64_t Picture::savedBytes() const {
    if (kind() != Kind::Bitmap) return sourceBytes_.size();
    const SIZE size = sizePixels();
    return bmpFileBytes(size.cx, size.cy);
}

PicturePtr loadPicture(const std::wstring& path) {
    return decodePicture(readWholeFile(path, kCannotReadPicture), path);
}

PicturePtr decodePicture(std::vector<uint8_t> bytes, const std::wstring& path) {
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size() ? bytes.size() : 1);
    if (!memory) failWithSystemError(L"Не хватает памяти для рисунка.", path, GetLastError());
    if (void* p = GlobalLock(memory)) {
        if (!bytes.empty()) memcpy(p, bytes.data(), bytes.size());
        GlobalUnlock(memory);
    }
    ComPtr<IStream> stream;
    if (FAILED(CreateStreamOnHGlobal(memory, TRUE, stream.put()))) {
        GlobalFree(memory);
        throw Error(std::wstring(kCannotReadPicture) + L"\n" + path);
    }
    ComPtr<IPicture> picture;
    const HRESULT hr = OleLoadPicture(stream.get(), static_cast<LONG>(bytes.size()), FALSE,
                                      IID_IPicture, picture.putVoid());
    if (FAILED(hr) || !picture)
        throw Error(L"Файл не является рисунком, который можно прочитать.\n" + path);
    SHORT type = PICTYPE_NONE;
    picture->get_Type(&type);
    const bool keepSource = type == PICTYPE_ICON || type == PICTYPE_METAFILE || type == PICTYPE_ENHMETAFILE;
    return std::make_shared<const Picture>(std::move(picture),
                                           keepSource ? std::move(bytes) : std::vector<uint8_t>());
}

}  // namespace platform
