#include "support/test_folder.h"

#include "platform/win32/bmp.h"
#include "platform/win32/program.h"
#include "support/windows.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <fstream>

namespace testing_support {

std::vector<uint8_t> readFileBytes(const std::wstring& path) {
    std::vector<uint8_t> bytes;
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                           nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        ADD_FAILURE() << "cannot open a file for reading";
        return bytes;
    }
    uint8_t buffer[4096];
    DWORD got = 0;
    while (ReadFile(h, buffer, sizeof(buffer), &got, nullptr) && got > 0) bytes.insert(bytes.end(), buffer, buffer + got);
    CloseHandle(h);
    return bytes;
}

void writeFileBytes(const std::wstring& path, const std::vector<uint8_t>& bytes) {
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE) << "cannot create a file";
    DWORD put = 0;
    if (!bytes.empty()) WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr);
    CloseHandle(h);
    ASSERT_EQ(put, bytes.size());
}

void replaceFileBytes(const std::wstring& path, const std::vector<uint8_t>& bytes) {
    const std::wstring fresh = path + L".new";
    writeFileBytes(fresh, bytes);
    // A reader that has the file open for a moment holds its place.
    EXPECT_TRUE(pumpUntil([&] { return MoveFileExW(fresh.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING) != 0; },
                          kWaitBoundMs))
        << "cannot replace a file, error " << GetLastError();
}

bool fileExists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

void removeTree(const std::wstring& path) {
    WIN32_FIND_DATAW found;
    HANDLE h = FindFirstFileW((path + L"\\*").c_str(), &found);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..") continue;
            const std::wstring child = path + L"\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) removeTree(child);
            else DeleteFileW(child.c_str());
        } while (FindNextFileW(h, &found));
        FindClose(h);
    }
    RemoveDirectoryW(path.c_str());
}

TempFolder::TempFolder() {
    // Asked with no room, the call tells the room it needs, its end included.
    std::wstring base(GetTempPathW(0, nullptr), L'\0');
    base.resize(GetTempPathW(static_cast<DWORD>(base.size()), base.data()));
    static unsigned counter = 0;
    path_ = base + L"vesmira-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
            std::to_wstring(GetTickCount()) + L"-" + std::to_wstring(++counter);
    CreateDirectoryW(path_.c_str(), nullptr);
}

std::vector<std::wstring> namesIn(const std::wstring& folder) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") names.push_back(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

TempFolder::~TempFolder() { removeTree(path_); }

DataFolder::DataFolder() {
    removeTree(path());
    CreateDirectoryW(path().c_str(), nullptr);
}

DataFolder::~DataFolder() { removeTree(path()); }

std::wstring DataFolder::path() const { return platform::appFolder() + L"\\Data"; }

HeldFile::HeldFile(const std::wstring& path)
    : handle_(CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)) {
    EXPECT_NE(handle_, INVALID_HANDLE_VALUE) << "cannot hold the file open";
}

HeldFile::~HeldFile() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
}

std::vector<uint8_t> solidBmp(int width, int height, uint32_t rgb) {
    return platform::encodeBmp(width, height, std::vector<uint32_t>(static_cast<size_t>(width * height), rgb));
}

std::vector<uint8_t> palettedBmp(int width, int height, uint32_t rgb) {
    constexpr uint32_t kHeaders = 14 + 40;
    constexpr uint32_t kColours = 256;
    const uint32_t stride = (static_cast<uint32_t>(width) + 3) & ~3u;
    const uint32_t pixelsAt = kHeaders + kColours * 4;
    std::vector<uint8_t> out(pixelsAt + size_t{stride} * static_cast<uint32_t>(height), 0);
    const auto put = [&](size_t at, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    out[0] = 'B';
    out[1] = 'M';
    put(2, static_cast<uint32_t>(out.size()), 4);
    put(10, pixelsAt, 4);
    put(14, 40, 4);
    put(18, static_cast<uint32_t>(width), 4);
    put(22, static_cast<uint32_t>(height), 4);
    put(26, 1, 2);
    put(28, 8, 2);
    put(46, kColours, 4);
    // Every entry the colour (blue, green, red, 0); every pixel entry 0.
    for (uint32_t i = 0; i < kColours; ++i) put(kHeaders + i * 4, rgb & 0xFFFFFF, 4);
    return out;
}

// Every pixel is colour 0 of a two-colour table. The codes stay 3 bits wide: a clear code comes
// before the decoder's table would grow to 8 entries.
std::vector<uint8_t> solidGif(int width, int height, uint32_t rgb) {
    constexpr uint32_t kClear = 4, kEnd = 5, kCodeBits = 3;
    std::vector<uint8_t> codes;
    uint32_t pending = 0, pendingBits = 0;
    auto put = [&](uint32_t code) {
        pending |= code << pendingBits;
        pendingBits += kCodeBits;
        while (pendingBits >= 8) {
            codes.push_back(static_cast<uint8_t>(pending));
            pending >>= 8;
            pendingBits -= 8;
        }
    };
    const int pixels = width * height;
    for (int i = 0; i < pixels; ++i) {
        if (i % 2 == 0) put(kClear);
        put(0);
    }
    put(kEnd);
    if (pendingBits) codes.push_back(static_cast<uint8_t>(pending));
    const auto lo = [](int v) { return static_cast<uint8_t>(v & 0xFF); };
    const auto hi = [](int v) { return static_cast<uint8_t>((v >> 8) & 0xFF); };
    std::vector<uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a', lo(width), hi(width), lo(height), hi(height), 0x80, 0, 0,
                                static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                                static_cast<uint8_t>(rgb), 0, 0, 0,
                                0x2C, 0, 0, 0, 0, lo(width), hi(width), lo(height), hi(height), 0, 2};
    for (size_t at = 0; at < codes.size(); at += 255) {
        const size_t n = std::min<size_t>(255, codes.size() - at);
        gif.push_back(static_cast<uint8_t>(n));
        gif.insert(gif.end(), codes.begin() + static_cast<std::ptrdiff_t>(at),
                   codes.begin() + static_cast<std::ptrdiff_t>(at + n));
    }
    gif.push_back(0);
    gif.push_back(0x3B);
    return gif;
}

bool changeReported(const std::wstring& folder, const std::function<void()>& change) {
    constexpr DWORD kChanges = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE;
    HANDLE watch = FindFirstChangeNotificationW(folder.c_str(), FALSE, kChanges);
    change();
    if (watch == INVALID_HANDLE_VALUE) return false;
    const bool reported = WaitForSingleObject(watch, kWaitBoundMs) == WAIT_OBJECT_0;
    FindCloseChangeNotification(watch);
    return reported;
}

}  // namespace testing_support
