/*
 * Starts programs as Windows processes and reads their costs from Linux's /proc, which Wine shows
 * under drive Z:. The two sides are joined by text: the constructor keeps the last folder and file
 * name of the path, and counters() searches the Linux command lines for them, keeping the process
 * number once found. That folder name must therefore be unique on the machine, which
 * uniqueBenchFolder sees to. Counters are totals so far, so a caller takes two readings and
 * subtracts.
 */
#include "processes.h"

#include "platform/win32/file.h"
#include "platform/win32/program.h"
#include "skin/skin_record.h"

#include <psapi.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

// Reads until a read brings nothing, without asking for a size, since /proc files report none. A
// file that cannot be opened gives an empty string, which counters() adds as nothing.
std::string readLinuxFile(const std::wstring& path) {
    std::string text;
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return text;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(h, buffer, sizeof(buffer), &got, nullptr) && got > 0) text.append(buffer, got);
    CloseHandle(h);
    return text;
}

// Keeps the low byte of each character, exact for ASCII.
std::string narrow(const std::wstring& w) {
    std::string s;
    for (wchar_t c : w) s += static_cast<char>(c);
    return s;
}

// The Linux process whose command line names `mark` (a folder no other benchmark uses).
int linuxPidOf(const std::wstring& mark) {
    const std::string wanted = narrow(mark);
    WIN32_FIND_DATAW f;
    HANDLE find = FindFirstFileW(L"Z:\\proc\\*", &f);
    if (find == INVALID_HANDLE_VALUE) return 0;
    int found = 0;
    do {
        // Names that are not numbers, such as "self", give 0 and are passed over.
        const int pid = _wtoi(f.cFileName);
        if (pid <= 0) continue;
        std::string line = readLinuxFile(L"Z:\\proc\\" + std::wstring(f.cFileName) + L"\\cmdline");
        for (char& c : line)
            if (c == '\0') c = ' ';
        // Wine's start.exe can carry the program's path as an argument, and would be taken for the
        // program itself.
        if (line.find(wanted) != std::string::npos && line.find("start.exe") == std::string::npos) found = pid;
    } while (!found && FindNextFileW(find, &f));
    FindClose(find);
    return found;
}

}  // namespace

Started::Started(const std::wstring& path, const std::wstring& arguments) {
    folderMark_ = path.substr(0, path.find_last_of(L'\\'));
    // "C:\T\vesmira-bench-7-50\Vesmira.exe" leaves "vesmira-bench-7-50\Vesmira.exe"; the file name
    // tells it from bare_clock.exe, started from the same folder.
    folderMark_ = folderMark_.substr(folderMark_.find_last_of(L'\\') + 1) + L"\\" + path.substr(path.find_last_of(L'\\') + 1);
    STARTUPINFOW si{};
    si.cb = sizeof(si);
    // A buffer of its own, as CreateProcessW may write into the command line; the quotes keep a
    // path with spaces whole.
    std::wstring line = L"\"" + path + L"\"" + (arguments.empty() ? L"" : L" " + arguments);
    const std::wstring folder = path.substr(0, path.find_last_of(L'\\'));
    if (!CreateProcessW(path.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si, &info_))
        fwprintf(stderr, L"cannot start %ls\n", path.c_str());
    else
        WaitForInputIdle(info_.hProcess, 10000);
}

Started::~Started() {
    if (!info_.hProcess) return;
    // Termination is only requested here, so the wait gives the process up to 5 seconds to be
    // gone.
    TerminateProcess(info_.hProcess, 0);
    WaitForSingleObject(info_.hProcess, 5000);
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
}

bool Started::running() const {
    return info_.hProcess && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
}

double Started::peakWorkingSet() const {
    PROCESS_MEMORY_COUNTERS pmc{};
    pmc.cb = sizeof(pmc);
    if (!info_.hProcess || !GetProcessMemoryInfo(info_.hProcess, &pmc, sizeof(pmc))) return 0;
    return static_cast<double>(pmc.PeakWorkingSetSize) / (1024.0 * 1024.0);
}

Started::Counters Started::counters() {
    // A search that finds nothing leaves 0, so the next call searches again.
    if (!linuxPid_) linuxPid_ = linuxPidOf(folderMark_);
    Counters c;
    if (!linuxPid_) return c;
    const std::wstring tasks = L"Z:\\proc\\" + std::to_wstring(linuxPid_) + L"\\task\\";
    WIN32_FIND_DATAW f;
    HANDLE find = FindFirstFileW((tasks + L"*").c_str(), &f);
    if (find == INVALID_HANDLE_VALUE) return c;
    do {
        // Skips "." and ".."; the other entries are thread numbers, and their figures are summed.
        if (_wtoi(f.cFileName) <= 0) continue;
        const std::wstring task = tasks + f.cFileName;
        // Nanoseconds on the processor, first.
        c.cpuMs += std::strtod(readLinuxFile(task + L"\\schedstat").c_str(), nullptr) / 1e6;
        const std::string status = readLinuxFile(task + L"\\status");
        const auto at = status.find("voluntary_ctxt_switches:");
        // "nonvoluntary_ctxt_switches:" holds the same text, so the match must start a line. The
        // 24 below is the label's length.
        if (at != std::string::npos && (at == 0 || status[at - 1] == '\n'))
            c.wakeUps += std::strtoll(status.c_str() + at + 24, nullptr, 10);
    } while (FindNextFileW(find, &f));
    FindClose(find);
    return c;
}

std::wstring uniqueBenchFolder(const std::wstring& program, int intervalMs) {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    const std::wstring folder = std::wstring(temp) + L"vesmira-bench-" + std::to_wstring(now.QuadPart % 1000000007) +
                                L"-" + std::to_wstring(intervalMs);
    // The outer folder first, since CreateDirectoryW makes one level at a time.
    CreateDirectoryW(folder.c_str(), nullptr);
    CreateDirectoryW((folder + L"\\Data").c_str(), nullptr);
    CopyFileW(program.c_str(), (folder + L"\\Vesmira.exe").c_str(), FALSE);
    CopyFileW((platform::appFolder() + L"\\bare_clock.exe").c_str(), (folder + L"\\bare_clock.exe").c_str(), FALSE);
    // The look comes from this build even when `program` is another, so both are measured with the
    // same settings.
    const std::wstring built = platform::appFolder() + L"\\..\\bin\\Data";
    skin::SkinRecord look = skin::decodeSkin(platform::readWholeFile(built + L"\\Data.dat", L"Data.dat"), CP_ACP);
    look.ShowPicture = 0;
    if (intervalMs > 0) look.Interval = static_cast<int16_t>(intervalMs);
    platform::writeWholeFile(folder + L"\\Data\\Data.dat", skin::encodeSkin(look, CP_ACP), L"Data.dat");
    return folder;
}
