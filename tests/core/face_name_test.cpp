#include "core/face_name.h"

#include "face_fixture.h"
#include "support/user_formats.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using testing_support::at;

// The ticks of a face in a row, each with the text it shows and the name it is given, if any.
struct Tick {
    const wchar_t* text;
    SYSTEMTIME now;
    std::optional<std::wstring> name;
};

TEST(FaceNameTicks, ANewNameComesWithEachNewTextOrDateAndOnlyThen) {
    testing_support::UserFormats formats(L"H:mm:ss", L"dd.MM.yyyy", L"d.MM.yyyy' year'");
    const Tick ticks[] = {
        {L"9:05", at(9, 5, 7), L"9:05, 21.12.2004 year"},
        {L"9:05", at(9, 5, 8), std::nullopt},       // a tick in the same minute
        {L"9:05", at(9, 5, 59), std::nullopt},
        {L"9:06", at(9, 6, 0), L"9:06, 21.12.2004 year"},  // the next minute
        {L"9:06", at(9, 6, 0, 22), L"9:06, 22.12.2004 year"},  // the same text on another day
        {L"9:06", at(9, 6, 1, 22), std::nullopt},
        {L"9:05", at(9, 5, 0, 22), L"9:05, 22.12.2004 year"},  // the clock set back
    };
    core::FaceName name;
    for (const Tick& t : ticks)
        EXPECT_EQ(name.changed(t.text, t.now), t.name)
            << testing::PrintToString(std::wstring(t.text)) << " on day " << t.now.wDay << " at second " << t.now.wSecond;
}

}  // namespace
