#pragma once
// Opening files by wide path; a failure names the file and the system's reason.
#include "platform/win32/handles.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The largest file the program reads: a larger one is no picture or record of its own. What it
// writes must be no larger, or it could not read it again (the editor measures a picture by it).
inline constexpr uint64_t kLargestFile = 64 * 1024 * 1024;

OwnedKernel openFile(const std::wstring& path, DWORD access, DWORD share, DWORD disposition,
                     const wchar_t* whatFailed);

std::vector<uint8_t> readWholeFile(const std::wstring& path, const wchar_t* whatFailed);
// Writes the bytes to a file beside `path`, which then takes its place in one step: whatever
// fails, the file at `path` is either whole as before or whole as new, and nothing is left beside it.
void writeWholeFile(const std::wstring& path, const std::vector<uint8_t>& bytes, const wchar_t* whatFailed);

// Makes writeWholeFile put at most this many bytes into a file and then fail as on a full disk;
// nullopt writes everything again.
void setWriteLimitForTest(std::optional<size_t> bytes);

}  // namespace platform
