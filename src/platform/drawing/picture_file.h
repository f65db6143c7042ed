#pragma once
// A picture file read again only when the system reports a change in its folder, and decoded
// again only when its bytes changed: asking for it costs one look at the change notification.
#include "platform/drawing/picture.h"
#include "platform/win32/handles.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

namespace detail {
inline void closeChangeNotification(HANDLE h) { FindCloseChangeNotification(h); }
}  // namespace detail
using OwnedChangeNotification = Owned<HANDLE, HandleKind::Kernel, detail::closeChangeNotification>;

class PictureFile {
public:
    explicit PictureFile(std::wstring path);

    // The picture the file holds now; fails naming the file as loadPicture does, every time
    // until the file can be read again.
    PicturePtr load();

private:
    // True when the folder may have changed since the last look; starts the watch when there is none.
    bool folderChanged();

    std::wstring path_;
    OwnedChangeNotification watch_;
    std::vector<uint8_t> bytes_;
    PicturePtr picture_;
};

}  // namespace platform
