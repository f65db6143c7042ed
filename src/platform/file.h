#pragma once
// Opening files by wide path; a failure names the file and the system's reason.
#include "platform/handles.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

OwnedKernel openFile(const std::wstring& path, DWORD access, DWORD share, DWORD disposition,
                     const wchar_t* whatFailed);

std::vector<uint8_t> readWholeFile(const std::wstring& path, const wchar_t* whatFailed);
void writeWholeFile(const std::wstring& path, const std::vector<uint8_t>& bytes, const wchar_t* whatFailed);

}  // namespace platform
