#pragma once
// The event loop: the program's start as its first event, then every event until the program
// ends, and the work queued for its next turn.
#include <functional>

namespace platform {

// Runs `start` as the first event, then the event loop until the program ends.
int runProgram(const std::function<void()>& start);

// Runs queued work (forms unloaded from their own handlers are freed here).
void runIdleWork();

// Queues work for the loop's next turn, after the current handler has returned.
void deferToLoop(std::function<void()> work);

}  // namespace platform
