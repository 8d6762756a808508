#pragma once
#include <cstdint>

#include "world/world.h"

namespace velmora::app {

// The unit of a pause's count, by the numbers callers have always given it. Seconds have two
// numbers; any number outside these counts as microseconds.
enum class PauseUnit : std::int32_t {
  Seconds = 0,
  Microseconds = 1,
  Milliseconds = 2,
  AlsoSeconds = 3,
};

// The due time, in 100-nanosecond units (negative: relative), of a wait of `count` units.
std::int64_t PauseDueTime(std::int32_t count, PauseUnit unit);

// Waits on a waitable timer of its own and dispatches every pending window event whenever some
// arrive, so the program stays responsive and handlers (another Pause among them) run meanwhile.
void Pause(World& world, std::int32_t count, PauseUnit unit = PauseUnit::Seconds);

}  // namespace velmora::app
