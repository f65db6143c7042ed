#pragma once
// The current time and date as text. The time can be fixed by a test.
#include <windows.h>

#include <optional>
#include <string>

namespace platform {

SYSTEMTIME localNow();
// Fixes the time localNow answers; nullopt returns to the system clock.
void setNowForTest(std::optional<SYSTEMTIME> time);

// The time in a locale's long time format (seconds included), and the date in its short or long
// format.
std::wstring longTimeText(const SYSTEMTIME& time, LCID locale = LOCALE_USER_DEFAULT);
std::wstring shortDateText(const SYSTEMTIME& time, LCID locale = LOCALE_USER_DEFAULT);
std::wstring longDateText(const SYSTEMTIME& time, LCID locale = LOCALE_USER_DEFAULT);

inline std::wstring timeText() { return longTimeText(localNow()); }
inline std::wstring dateText() { return shortDateText(localNow()); }

}  // namespace platform
