#pragma once
// The record the shell gets for the notification-area icon: NOTIFYICONDATA in its first, ANSI
// form (88 bytes in a 32-bit build), and the tip text as its fixed field holds it.
#include <windows.h>
#include <shellapi.h>

#include <array>
#include <cstddef>
#include <string_view>

namespace notify {

constexpr size_t kTipLength = 64;

struct IconRecord {
    DWORD cbSize;
    HWND hWnd;
    UINT uID;
    UINT uFlags;
    UINT uCallbackMessage;
    HICON hIcon;
    CHAR szTip[kTipLength];
};

// The shell reads exactly its own first-version layout.
static_assert(sizeof(IconRecord) == NOTIFYICONDATAA_V1_SIZE);
static_assert(offsetof(IconRecord, hWnd) == offsetof(NOTIFYICONDATAA, hWnd));
static_assert(offsetof(IconRecord, uID) == offsetof(NOTIFYICONDATAA, uID));
static_assert(offsetof(IconRecord, uFlags) == offsetof(NOTIFYICONDATAA, uFlags));
static_assert(offsetof(IconRecord, uCallbackMessage) == offsetof(NOTIFYICONDATAA, uCallbackMessage));
static_assert(offsetof(IconRecord, hIcon) == offsetof(NOTIFYICONDATAA, hIcon));
static_assert(offsetof(IconRecord, szTip) == offsetof(NOTIFYICONDATAA, szTip));
#ifndef _WIN64
static_assert(sizeof(IconRecord) == 88);
#endif

// The text's first 63 characters in the code page, one NUL, then spaces to the end of the
// field. Where the code page needs two bytes for a character, only whole characters that fit
// in the 63 bytes are kept.
std::array<char, kTipLength> tipField(std::wstring_view text, unsigned codePage);

}  // namespace notify
