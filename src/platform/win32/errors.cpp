#include "platform/win32/errors.h"

#include "platform/win32/program.h"
#include "platform/win32/text.h"

#include <windows.h>

namespace platform {

Error::Error(std::wstring message)
    : std::runtime_error(toAnsi(message, CP_UTF8)), message_(std::move(message)) {}

void failWithSystemError(const std::wstring& what, const std::wstring& file, unsigned long code) {
    std::wstring text = what;
    if (!file.empty()) text += L"\n" + file;
    const std::wstring reason = systemErrorText(code);
    if (!reason.empty()) text += L"\n\n" + reason;
    throw Error(text);
}

void failInvalidValue(const std::wstring& what) {
    throw Error(L"Недопустимое значение свойства: " + what);
}

namespace {
// Set once a failure is being shown: the message box's own loop would otherwise deliver more
// ticks, and each could fail again and stack up another box.
bool ending = false;
}  // namespace

void runEvent(const std::function<void()>& handler) noexcept {
    if (ending) return;
    try {
        handler();
    } catch (const Error& e) {
        endWithError(e.message());
    } catch (const std::exception& e) {
        endWithError(fromAnsi(e.what(), CP_UTF8));
    } catch (...) {
        endWithError(L"Непредвиденная ошибка.");
    }
}

void ignoreFailure(const std::function<void()>& step) noexcept {
    try {
        step();
    } catch (...) {
    }
}

void endWithError(const std::wstring& message) noexcept {
    ending = true;
    showErrorMessage(message);
    endProgram(1);
}

}  // namespace platform
