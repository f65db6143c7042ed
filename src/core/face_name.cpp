/*
 * Builds a face's name, formatting the long date only after the stored values prove out of date.
 */
#include "core/face_name.h"

#include "platform/win32/clock.h"

namespace core {

std::wstring faceName(const std::wstring& faceText, const std::wstring& longDate) {
    return faceText + L", " + longDate;
}

std::optional<std::wstring> FaceName::changed(const std::wstring& faceText, const SYSTEMTIME& now) {
    // An unset text_ equals no string, so the first call gives a name.
    if (text_ == faceText && year_ == now.wYear && month_ == now.wMonth && day_ == now.wDay) return std::nullopt;
    text_ = faceText;
    year_ = now.wYear;
    month_ = now.wMonth;
    day_ = now.wDay;
    return faceName(faceText, platform::longDateText(now));
}

}  // namespace core
