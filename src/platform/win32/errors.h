#pragma once
// The three ways a failure is handled:
//  - it travels up as platform::Error to the event boundary, where runEvent shows it and the
//    program ends (the clock, the settings, the menu);
//  - ignoreFailure runs a step and goes on when it fails (the editor, the button's layout);
//  - a routine simply lets it reach its caller (the button's other routines).
#include <functional>
#include <stdexcept>
#include <string>

namespace platform {

class Error : public std::runtime_error {
public:
    explicit Error(std::wstring message);
    const std::wstring& message() const { return message_; }

private:
    std::wstring message_;
};

// Throws an Error that names what failed, on which file, with the system's reason for `code`.
[[noreturn]] void failWithSystemError(const std::wstring& what, const std::wstring& file,
                                      unsigned long code);
// A value the control refuses.
[[noreturn]] void failInvalidValue(const std::wstring& what);

// Runs one event handler; a failure nothing caught ends the program after a message box.
void runEvent(const std::function<void()>& handler) noexcept;

// Runs a step and ignores its failure.
void ignoreFailure(const std::function<void()>& step) noexcept;

// Shows the message for an uncaught failure and ends the program.
[[noreturn]] void endWithError(const std::wstring& message) noexcept;

}  // namespace platform
