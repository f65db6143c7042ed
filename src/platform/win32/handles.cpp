/*
 * Holds one count per handle kind, which the owners raise and lower; the plain array has no
 * locking.
 */
#include "platform/win32/handles.h"

#include <array>

namespace platform {
namespace {
std::array<long, static_cast<size_t>(HandleKind::Count)> counts{};
}

namespace detail {
void countHandle(HandleKind kind, int delta) { counts[static_cast<size_t>(kind)] += delta; }
}  // namespace detail

long liveHandles(HandleKind kind) { return counts[static_cast<size_t>(kind)]; }

}  // namespace platform
