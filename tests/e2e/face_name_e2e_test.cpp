// The clock face has a name a screen reader reads: the time as the face shows it and the long
// date, asked for from outside the program as any screen reader does, and new with every time the
// face shows: every minute, or every second where the long time ends in something else than the
// seconds (AM or PM, a unit) and the face shows them.
#include "e2e/face_checks.h"
#include "e2e/program.h"
#include "support/user_formats.h"
#include "support/windows.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <oleacc.h>

#include <algorithm>
#include <string>

namespace {

using testing_support::kStartTimeout;
using testing_support::kWaitBoundMs;
using testing_support::Program;
using testing_support::pumpUntil;

constexpr unsigned kAnswerMs = 5000;

// The name from the time and date of this machine: the long time without its last three
// characters (the seconds), then the long date.
std::wstring nameAt(const SYSTEMTIME& t) {
    // Each text asked for its length first: a user's formats may be long.
    std::wstring face(GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &t, nullptr, nullptr, 0), L'\0');
    GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &t, nullptr, face.data(), static_cast<int>(face.size()));
    std::wstring date(GetDateFormatW(LOCALE_USER_DEFAULT, DATE_LONGDATE, &t, nullptr, nullptr, 0), L'\0');
    GetDateFormatW(LOCALE_USER_DEFAULT, DATE_LONGDATE, &t, nullptr, date.data(), static_cast<int>(date.size()));
    face.resize(face.size() > 4 ? face.size() - 4 : 0);  // the closing NUL and the seconds
    date.resize(date.empty() ? 0 : date.size() - 1);
    return face + L", " + date;
}

SYSTEMTIME localNow() {
    SYSTEMTIME t{};
    GetLocalTime(&t);
    return t;
}

// The face ticks every 300 ms: its name may lag the clock by a tick.
bool nameOfNow(const std::wstring& name) {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    for (int secondsAgo = 0; secondsAgo <= 2; ++secondsAgo) {
        ULARGE_INTEGER at{{now.dwLowDateTime, now.dwHighDateTime}};
        at.QuadPart -= static_cast<ULONGLONG>(secondsAgo) * 10000000ull;
        const FILETIME utc{at.LowPart, at.HighPart};
        FILETIME local{};
        SYSTEMTIME t{};
        FileTimeToLocalFileTime(&utc, &local);
        FileTimeToSystemTime(&local, &t);
        if (name == nameAt(t)) return true;
    }
    return false;
}

std::wstring byMessage(HWND face) {
    DWORD_PTR length = 0;
    SendMessageTimeoutW(face, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kAnswerMs, &length);
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(face, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                        kAnswerMs, &copied);
    text.resize(std::min<size_t>(copied, length));
    return text;
}

// As a screen reader asks: the face's accessible object, and its own name.
std::wstring byAccessibility(HWND face) {
    IAccessible* object = nullptr;
    // The interface's id from its declaration: the 64-bit oleacc library's IID_IAccessible symbol
    // names an import, not the id.
    const HRESULT found = AccessibleObjectFromWindow(face, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                                     reinterpret_cast<void**>(&object));
    if (FAILED(found) || !object) {
        ADD_FAILURE() << "the face has no accessible object: " << std::hex << found;
        return L"";
    }
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    const HRESULT hr = object->get_accName(self, &name);
    object->Release();
    EXPECT_EQ(hr, S_OK) << "the face's accessible object has a name";
    std::wstring text = name ? std::wstring(name, SysStringLen(name)) : std::wstring();
    SysFreeString(name);
    return text;
}

class Com {
public:
    Com() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    ~Com() { CoUninitialize(); }
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;
};

TEST(FaceName, ScreenReadersReadTheFacesTimeAndTheLongDateAndEachNewTimeItShows) {
    Com com;
    // A long time whose last three characters are a unit's name, not the seconds: the face shows
    // the seconds, and its name is new every second as it is every minute with the seconds
    // dropped (which moments give a new name is tested in process).
    testing_support::UserFormats formats(L"H:mm:ss' ч.'", L"dd.MM.yyyy", L"d MMMM yyyy");
    Program program(testing_support::e2eLook());
    program.start();
    HWND face = program.waitForFace(kStartTimeout);
    ASSERT_NE(face, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return nameOfNow(byMessage(face)); }, kAnswerMs))
        << "the face's text is the time it shows and the long date; it is " << testing::PrintToString(byMessage(face))
        << ", not " << testing::PrintToString(nameAt(localNow()));
    const std::wstring first = byMessage(face);
    EXPECT_EQ(byAccessibility(face), first) << "the accessibility layer gives the same name";
    EXPECT_EQ(GetWindowLongW(face, GWL_STYLE) & WS_CAPTION, 0) << "no title bar shows the name";

    ASSERT_TRUE(pumpUntil([&] { return byMessage(face) != first; }, kWaitBoundMs)) << "a new time renames the face";
    const std::wstring next = byMessage(face);
    EXPECT_TRUE(nameOfNow(next)) << testing::PrintToString(next);
    EXPECT_TRUE(nameOfNow(byAccessibility(face))) << "and the accessibility layer gives the new name";
}

}  // namespace
