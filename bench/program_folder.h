#pragma once
// A folder of its own for the real program, as a user's: the program, the build's picture, and the
// build's look with the picture off or on.
#include <string>

std::wstring benchProgramFolder(const std::wstring& program, bool picture);
