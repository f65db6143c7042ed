#pragma once
// Picture objects: bitmaps, icons and metafiles, shared by reference like the runtime's own.
// Bitmaps and icons are the program's own GDI handles, drawn by GDI; what only the system's OLE
// decodes (GIF, JPEG, icon and metafile files) stays OLE's picture (ole_picture.h).
#include "platform/win32/com_ptr.h"
#include "platform/win32/handles.h"

#include <windows.h>
#include <ocidl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Picture {
    // Only the factories below make pictures: the tag is theirs.
    struct Made {};

public:
    enum class Kind { Bitmap, Metafile, Icon, EnhancedMetafile, Other };

    // Takes ownership of the handle.
    static std::shared_ptr<const Picture> fromBitmap(HBITMAP bitmap);
    static std::shared_ptr<const Picture> fromIcon(HICON icon);
    // OLE's picture, with the bytes of its file where its format is kept (icons and metafiles).
    static std::shared_ptr<const Picture> fromOle(ComPtr<IPicture> picture, std::vector<uint8_t> sourceBytes);

    explicit Picture(Made);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    Kind kind() const { return kind_; }
    // The picture's handle (HBITMAP, HICON, ...): nonzero for every real picture.
    UINT_PTR handle() const;
    SIZE sizePixels() const { return size_; }
    // Draws in natural size with the top-left corner at (x, y).
    void draw(HDC dc, int x, int y) const;
    void drawStretched(HDC dc, int x, int y, int width, int height) const;

    // A bitmap, GIF or JPEG is stored as a Windows bitmap; an icon or metafile in its own format.
    void save(const std::wstring& path) const;
    // The length of the file save writes: a bitmap takes 3 bytes a pixel, however small its source.
    uint64_t savedBytes() const;

private:
    Kind kind_ = Kind::Other;
    SIZE size_{};
    OwnedGdi bitmap_;
    OwnedIcon icon_;
    ComPtr<IPicture> ole_;
    std::vector<uint8_t> sourceBytes_;
};

using PicturePtr = std::shared_ptr<const Picture>;

// Loads a picture, telling the format from the file's content. Fails naming the file.
PicturePtr loadPicture(const std::wstring& path);
// The same for the bytes of a file already read.
PicturePtr decodePicture(std::vector<uint8_t> bytes, const std::wstring& path);

// What a picture file that cannot be read is reported as.
inline constexpr wchar_t kCannotReadPicture[] = L"Не удалось прочитать файл рисунка.";

}  // namespace platform
