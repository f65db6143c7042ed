#pragma once
// A file of fixed-length records, opened for reading and writing. A missing file is created
// empty; its folder is not.
#include "platform/win32/handles.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class RecordFile {
public:
    RecordFile(std::wstring path, size_t recordLength);

    // Record n (from 1). Bytes beyond the end of the file read as zero.
    std::vector<uint8_t> read(size_t n) const;
    // Writes record n over its bytes only; the rest of the file stays as it is.
    void write(size_t n, const std::vector<uint8_t>& record);

private:
    void seekTo(size_t n) const;

    std::wstring path_;
    size_t length_;
    OwnedKernel file_;
};

}  // namespace platform
