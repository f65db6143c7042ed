#include "platform/win32/file.h"

#include "platform/win32/errors.h"

#include <algorithm>
#include <string>

namespace platform {
namespace {
constexpr wchar_t kBesideSuffix[] = L".new";

std::optional<size_t> writeLimit;

// Everything into an open file, or the system's reason why not.
DWORD writeAll(HANDLE file, const std::vector<uint8_t>& bytes) {
    // With a limit of 10 and 25 bytes to write, 10 go out, the count differs from 25 and the
    // result is ERROR_DISK_FULL. An empty vector skips WriteFile and still succeeds, since 0
    // equals its size.
    const size_t allowed = writeLimit ? std::min(*writeLimit, bytes.size()) : bytes.size();
    DWORD put = 0;
    if (allowed && !WriteFile(file, bytes.data(), static_cast<DWORD>(allowed), &put, nullptr)) return GetLastError();
    if (put != bytes.size()) return ERROR_DISK_FULL;
    // Flushed before the caller renames the file, so that the new contents reach the disk ahead of
    // the new name.
    if (!FlushFileBuffers(file)) return GetLastError();
    return ERROR_SUCCESS;
}
}  // namespace

void setWriteLimitForTest(std::optional<size_t> bytes) { writeLimit = bytes; }

OwnedKernel openFile(const std::wstring& path, DWORD access, DWORD share, DWORD disposition,
                     const wchar_t* whatFailed) {
    HANDLE h = CreateFileW(path.c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    // CreateFileW reports failure with INVALID_HANDLE_VALUE, not null. OwnedKernel treats only
    // null as empty, so the test must come before wrapping.
    if (h == INVALID_HANDLE_VALUE) failWithSystemError(whatFailed, path, GetLastError());
    return OwnedKernel(h);
}

std::vector<uint8_t> readWholeFile(const std::wstring& path, const wchar_t* whatFailed) {
    OwnedKernel file = openFile(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, whatFailed);
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size)) failWithSystemError(whatFailed, path, GetLastError());
    // The system has no words of its own for this under Wine: the program says it.
    if (static_cast<uint64_t>(size.QuadPart) > kLargestFile)
        throw Error(std::wstring(whatFailed) + L"\n" + path + L"\n\nФайл слишком велик: он занимает " +
                    std::to_wstring(size.QuadPart) + L" байт, а программа читает файлы не больше " +
                    std::to_wstring(kLargestFile / (1024 * 1024)) + L" МБ (" + std::to_wstring(kLargestFile) +
                    L" байт).");
    std::vector<uint8_t> bytes(static_cast<size_t>(size.QuadPart));
    DWORD got = 0;
    if (!bytes.empty() &&
        (!ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr) || got != bytes.size()))
        failWithSystemError(whatFailed, path, GetLastError());
    return bytes;
}

void writeWholeFile(const std::wstring& path, const std::vector<uint8_t>& bytes, const wchar_t* whatFailed) {
    const std::wstring beside = path + kBesideSuffix;
    DWORD failure = ERROR_SUCCESS;
    {
        HANDLE h = CreateFileW(beside.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) failWithSystemError(whatFailed, path, GetLastError());
        // The owner closes the handle at the end of this block. It was opened without sharing, so
        // the rename below would fail while it is still open.
        OwnedKernel file(h);
        failure = writeAll(file.get(), bytes);
    }
    if (failure == ERROR_SUCCESS &&
        !MoveFileExW(beside.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        failure = GetLastError();
    if (failure == ERROR_SUCCESS) return;
    // The error code was saved earlier because this call can overwrite the thread's last error.
    DeleteFileW(beside.c_str());
    failWithSystemError(whatFailed, path, failure);
}

}  // namespace platform
