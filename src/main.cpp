#include "core/start.h"
#include "platform/app.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    return platform::runProgram(core::StartClock);
}
