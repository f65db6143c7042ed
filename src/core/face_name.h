#pragma once
// What a screen reader reads for a clock face: the time as the face shows it, ", ", and the date in
// the system's long date format. Made anew only when the face's text or the date changed, so a tick
// that changes neither leaves the face's name alone.
#include <windows.h>

#include <optional>
#include <string>

namespace core {

std::wstring faceName(const std::wstring& faceText, const std::wstring& longDate);

class FaceName {
public:
    // The name for the face's text at `now`, when the text or the date differs from the last call's.
    std::optional<std::wstring> changed(const std::wstring& faceText, const SYSTEMTIME& now);

private:
    std::optional<std::wstring> text_;
    WORD year_ = 0;
    WORD month_ = 0;
    WORD day_ = 0;
};

}  // namespace core
