/*
 * Reads and writes whole records through one file handle that stays open as long as the object.
 * Both operations first move the file position to the record through seekTo, so they do not depend
 * on where the previous one ended.
 */
#include "platform/win32/record_file.h"

#include "platform/win32/errors.h"
#include "platform/win32/file.h"

namespace platform {

RecordFile::RecordFile(std::wstring path, size_t recordLength)
    : path_(std::move(path)),
      length_(recordLength),
      file_(openFile(path_, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, OPEN_ALWAYS, L"Не удалось открыть файл.")) {}

void RecordFile::seekTo(size_t n) const {
    LARGE_INTEGER offset;
    // Records count from 1: with 52-byte records, record 3 starts at byte 104. For n == 0 the
    // subtraction wraps round, and the test below stops before that offset is used.
    offset.QuadPart = static_cast<LONGLONG>((n - 1) * length_);
    if (n == 0 || !SetFilePointerEx(file_.get(), offset, nullptr, FILE_BEGIN))
        failWithSystemError(L"Не удалось перейти к записи в файле.", path_, GetLastError());
}

std::vector<uint8_t> RecordFile::read(size_t n) const {
    seekTo(n);
    // Zeros first: at the end of the file ReadFile succeeds with fewer bytes, and the rest keep
    // this fill.
    std::vector<uint8_t> record(length_, 0);
    DWORD got = 0;
    if (!ReadFile(file_.get(), record.data(), static_cast<DWORD>(length_), &got, nullptr))
        failWithSystemError(L"Не удалось прочитать файл.", path_, GetLastError());
    return record;
}

void RecordFile::write(size_t n, const std::vector<uint8_t>& record) {
    // WriteFile takes length_ bytes whatever the vector holds, so a shorter one would be read past
    // its end.
    if (record.size() != length_) failInvalidValue(L"длина записи");
    seekTo(n);
    DWORD put = 0;
    if (!WriteFile(file_.get(), record.data(), static_cast<DWORD>(length_), &put, nullptr) ||
        put != length_)
        failWithSystemError(L"Не удалось записать файл.", path_, GetLastError());
}

}  // namespace platform
