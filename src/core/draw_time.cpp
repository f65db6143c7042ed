/*
 * Draws the current time and names the face from the same text and moment, so the two agree.
 */
#include "core/draw_time.h"

#include "core/frm_main.h"
#include "platform/win32/clock.h"

namespace core {
namespace {
constexpr size_t kDroppedCharacters = 3;
}

std::wstring faceText(const std::wstring& longTime) {
    // "12:34:56" becomes "12:34"; the size test keeps the unsigned subtraction from wrapping.
    return longTime.size() > kDroppedCharacters ? longTime.substr(0, longTime.size() - kDroppedCharacters)
                                                : std::wstring();
}

void DrawTime(platform::PictureBox& target) {
    const SYSTEMTIME now = platform::localNow();
    const std::wstring text = faceText(platform::longTimeText(now));
    frmMain().show();
    target.cls();
    target.print(text);
    frmMain().nameFace(text, now);
    frmMain().refresh();
}

}  // namespace core
