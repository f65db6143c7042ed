#include "platform/drawing/picture_file.h"

#include "platform/win32/file.h"

namespace platform {
namespace {
constexpr DWORD kChanges = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE;
}

PictureFile::PictureFile(std::wstring path) : path_(std::move(path)) {}

bool PictureFile::folderChanged() {
    if (watch_) {
        if (WaitForSingleObject(watch_.get(), 0) != WAIT_OBJECT_0) return false;
        // Watched on before the file is read, so a change during the read is seen next time.
        if (!FindNextChangeNotification(watch_.get())) watch_.reset();
        return true;
    }
    // Starting a watch is dear (milliseconds under Wine): once, and again only after the file
    // could not be read, since the folder may have been deleted and made anew.
    const std::wstring folder = path_.substr(0, path_.find_last_of(L"\\/"));
    HANDLE watch = FindFirstChangeNotificationW(folder.c_str(), FALSE, kChanges);
    // Without a watch (a folder that cannot be watched) the file is read every time.
    if (watch != INVALID_HANDLE_VALUE) watch_.reset(watch);
    return true;
}

PicturePtr PictureFile::load() {
    if (!folderChanged() && picture_) return picture_;
    // Nothing is kept while the file cannot be read or decoded: the next call tries again.
    PicturePtr kept = std::move(picture_);
    std::vector<uint8_t> bytes;
    try {
        bytes = readWholeFile(path_, kCannotReadPicture);
    } catch (...) {
        watch_.reset();
        throw;
    }
    if (kept && bytes == bytes_) {
        picture_ = std::move(kept);
        return picture_;
    }
    picture_ = decodePicture(bytes, path_);
    bytes_ = std::move(bytes);
    return picture_;
}

}  // namespace platform
