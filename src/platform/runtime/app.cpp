#include "platform/runtime/app.h"

#include "platform/runtime/form.h"
#include "platform/win32/errors.h"

#include <deque>

namespace platform {
namespace {

std::deque<std::function<void()>>& idleQueue() {
    static std::deque<std::function<void()>> queue;
    return queue;
}

}  // namespace

void deferToLoop(std::function<void()> work) { idleQueue().push_back(std::move(work)); }

void runIdleWork() {
    auto& queue = idleQueue();
    while (!queue.empty()) {
        auto work = std::move(queue.front());
        // Removed before it runs, so a nested runIdleWork cannot run it twice; work queued
        // meanwhile is handled by this same loop.
        queue.pop_front();
        runEvent(work);
    }
}

int runProgram(const std::function<void()>& start) {
    runEvent(start);
    runIdleWork();
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        deliverMessage(msg);
        runIdleWork();
    }
    return static_cast<int>(msg.wParam);
}

}  // namespace platform
