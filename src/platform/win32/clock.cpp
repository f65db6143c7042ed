/*
 * Supplies the local time, or a stored override while one is set, and formats times and dates
 * through the system's locale functions.
 */
#include "platform/win32/clock.h"

namespace platform {
namespace {
std::optional<SYSTEMTIME>& fixedNow() {
    static std::optional<SYSTEMTIME> time;
    return time;
}

// The returned length counts the terminating null, hence n - 1; a failed call returns 0 and yields
// an empty string.
std::wstring formattedDate(const SYSTEMTIME& time, LCID locale, DWORD format) {
    wchar_t buffer[128];
    const int n = GetDateFormatW(locale, format, &time, nullptr, buffer, 128);
    return n > 0 ? std::wstring(buffer, static_cast<size_t>(n - 1)) : std::wstring();
}
}  // namespace

SYSTEMTIME localNow() {
    // The override is returned unchanged on each call, so a fixed time does not advance.
    if (fixedNow()) return *fixedNow();
    SYSTEMTIME time;
    GetLocalTime(&time);
    return time;
}

void setNowForTest(std::optional<SYSTEMTIME> time) { fixedNow() = time; }

std::wstring longTimeText(const SYSTEMTIME& time, LCID locale) {
    wchar_t buffer[128];
    const int n = GetTimeFormatW(locale, 0, &time, nullptr, buffer, 128);
    return n > 0 ? std::wstring(buffer, static_cast<size_t>(n - 1)) : std::wstring();
}

std::wstring shortDateText(const SYSTEMTIME& time, LCID locale) { return formattedDate(time, locale, DATE_SHORTDATE); }

std::wstring longDateText(const SYSTEMTIME& time, LCID locale) { return formattedDate(time, locale, DATE_LONGDATE); }

}  // namespace platform
