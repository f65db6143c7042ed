/*
 * Opens files and reads or writes them in one piece. Both whole-file functions go through
 * openFile, and each failure goes to failWithSystemError with the caller's whatFailed and the
 * path.
 */
#include "platform/file.h"

#include "platform/errors.h"

namespace platform {
namespace {
// Larger files are no pictures or records of this program.
constexpr LONGLONG kLargestFile = 64 * 1024 * 1024;
}

OwnedKernel openFile(const std::wstring& path, DWORD access, DWORD share, DWORD disposition,
                     const wchar_t* whatFailed) {
    HANDLE h = CreateFileW(path.c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    // CreateFileW reports failure with INVALID_HANDLE_VALUE, not null.
    if (h == INVALID_HANDLE_VALUE) failWithSystemError(whatFailed, path, GetLastError());
    return OwnedKernel(h);
}

std::vector<uint8_t> readWholeFile(const std::wstring& path, const wchar_t* whatFailed) {
    OwnedKernel file = openFile(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, whatFailed);
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size)) failWithSystemError(whatFailed, path, GetLastError());
    // Checked before the buffer is allocated; the limit also keeps the size within the DWORD that
    // ReadFile takes.
    if (size.QuadPart > kLargestFile) failWithSystemError(whatFailed, path, ERROR_FILE_TOO_LARGE);
    std::vector<uint8_t> bytes(static_cast<size_t>(size.QuadPart));
    DWORD got = 0;
    // An empty file skips the read and gives an empty vector.
    if (!bytes.empty() &&
        (!ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr) || got != bytes.size()))
        failWithSystemError(whatFailed, path, GetLastError());
    return bytes;
}

void writeWholeFile(const std::wstring& path, const std::vector<uint8_t>& bytes, const wchar_t* whatFailed) {
    // CREATE_ALWAYS empties an existing file on opening, and share mode 0 keeps others out until
    // the handle closes.
    OwnedKernel file = openFile(path, GENERIC_WRITE, 0, CREATE_ALWAYS, whatFailed);
    DWORD put = 0;
    if (!WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr) || put != bytes.size())
        failWithSystemError(whatFailed, path, GetLastError());
}

}  // namespace platform
