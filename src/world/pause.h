#pragma once
#include <cstdint>

#include "world/world.h"

namespace velmora::app {

// The due time, in 100-nanosecond units (negative: relative), of a wait of `count` units:
// 0 and 3 seconds, 1 microseconds, 2 milliseconds, any other value microseconds.
std::int64_t PauseDueTime(std::int32_t count, std::int32_t unit);

// Waits on a waitable timer of its own and dispatches every pending window event whenever some
// arrive, so the program stays responsive and handlers (another Pause among them) run meanwhile.
void Pause(World& world, std::int32_t count, std::int32_t unit = 0);

}  // namespace velmora::app
