#include "platform/win32/clock.h"

namespace platform {
namespace {
std::optional<SYSTEMTIME>& fixedNow() {
    static std::optional<SYSTEMTIME> time;
    return time;
}

// Asked with no room, a formatting call tells the room it needs, its end included: a user's format
// may be of any length.
template <typename Format>
std::wstring formatted(Format format) {
    const int room = format(nullptr, 0);
    if (room <= 0) return {};
    std::wstring text(static_cast<size_t>(room), L'\0');
    const int n = format(text.data(), room);
    text.resize(n > 0 ? static_cast<size_t>(n - 1) : 0);
    return text;
}

std::wstring formattedDate(const SYSTEMTIME& time, LCID locale, DWORD format) {
    return formatted([&](wchar_t* out, int room) { return GetDateFormatW(locale, format, &time, nullptr, out, room); });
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
    return formatted([&](wchar_t* out, int room) { return GetTimeFormatW(locale, 0, &time, nullptr, out, room); });
}

std::wstring shortDateText(const SYSTEMTIME& time, LCID locale) { return formattedDate(time, locale, DATE_SHORTDATE); }

std::wstring longDateText(const SYSTEMTIME& time, LCID locale) { return formattedDate(time, locale, DATE_LONGDATE); }

}  // namespace platform
