// The program as a process: what the single-instance lock's outcome means.
#include "platform/win32/program.h"

#include <gtest/gtest.h>

namespace {

TEST(SingleInstanceLock, EveryOutcomeOfMakingIt) {
    struct Case {
        const char* what;
        bool handleReturned;
        DWORD error;
        bool anotherCopy;
    };
    const Case cases[] = {
        {"made", true, ERROR_SUCCESS, false},
        {"already there", true, ERROR_ALREADY_EXISTS, true},
        {"there, but not to be opened", false, ERROR_ACCESS_DENIED, true},
        {"the name held by another kind of object", false, ERROR_INVALID_HANDLE, false},
        {"no memory for it", false, ERROR_NOT_ENOUGH_MEMORY, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::lockHeldElsewhere(c.handleReturned, c.error), c.anotherCopy) << c.what;
}

}  // namespace
