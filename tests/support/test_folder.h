#pragma once
// Files of a test: the Data folder beside the running program and temporary folders.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

std::vector<uint8_t> readFileBytes(const std::wstring& path);
void writeFileBytes(const std::wstring& path, const std::vector<uint8_t>& bytes);
// The same for a file a running program may read at any moment: written beside it, then put in
// its place in one step, as the editor replaces Pic.vmp, so that no reader finds it half written
// or held.
void replaceFileBytes(const std::wstring& path, const std::vector<uint8_t>& bytes);
bool fileExists(const std::wstring& path);
void removeTree(const std::wstring& path);
// The names in a folder, sorted, without "." and "..".
std::vector<std::wstring> namesIn(const std::wstring& folder);

// A fresh, empty folder under the system's temporary folder, removed at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::wstring& path() const { return path_; }

private:
    std::wstring path_;
};

// The Data folder beside the test program, as the program's own code finds it: made empty
// for a test and removed after it.
class DataFolder {
public:
    DataFolder();
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    std::wstring path() const;
    std::wstring file(const wchar_t* name) const { return path() + L"\\" + name; }
};

// Makes a change in a folder and waits (within a bound) until the system has reported it to
// whatever watches the folder; false when no report came.
bool changeReported(const std::wstring& folder, const std::function<void()>& change);

// A file held open without sharing, as another program may hold it, for as long as this lives.
class HeldFile {
public:
    explicit HeldFile(const std::wstring& path);
    ~HeldFile();
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

private:
    void* handle_;
};

// A picture file: a 24-bit bitmap of one colour.
std::vector<uint8_t> solidBmp(int width, int height, uint32_t rgb);
// The same as an 8-bit bitmap with a palette: a third of the size for the same picture.
std::vector<uint8_t> palettedBmp(int width, int height, uint32_t rgb);
// The same as a GIF, a format only the system's OLE reads.
std::vector<uint8_t> solidGif(int width, int height, uint32_t rgb);

}  // namespace testing_support
