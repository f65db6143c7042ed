/*
 * Builds a runnable folder under the user's temp path, one fixed name per picture setting, so a
 * later run overwrites the files of an earlier one. The executable and the picture are copied as
 * they are, while the look is decoded, given its picture flag and encoded again.
 */
#include "program_folder.h"

#include "platform/win32/file.h"
#include "platform/win32/program.h"
#include "skin/skin_record.h"

#include <windows.h>

std::wstring benchProgramFolder(const std::wstring& program, bool picture) {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    const std::wstring folder = std::wstring(temp) + (picture ? L"vesmira-bench-picture" : L"vesmira-bench-plain");
    CreateDirectoryW(folder.c_str(), nullptr);
    CreateDirectoryW((folder + L"\\Data").c_str(), nullptr);
    CopyFileW(program.c_str(), (folder + L"\\Vesmira.exe").c_str(), FALSE);
    // The data comes from this build even when the caller names another executable.
    const std::wstring built = platform::appFolder() + L"\\..\\bin\\Data";
    CopyFileW((built + L"\\Pic.vmp").c_str(), (folder + L"\\Data\\Pic.vmp").c_str(), FALSE);
    skin::SkinRecord look = skin::decodeSkin(platform::readWholeFile(built + L"\\Data.dat", L"Data.dat"), CP_ACP);
    look.ShowPicture = picture ? -1 : 0;
    platform::writeWholeFile(folder + L"\\Data\\Data.dat", skin::encodeSkin(look, CP_ACP), L"Data.dat");
    return folder;
}
