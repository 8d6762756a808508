#include "world/pause.h"

namespace velmora::app {
namespace {

constexpr std::uint32_t kWakeOnAnyMessage = 0xFF;  // QS_KEY ... QS_HOTKEY

// Truncated toward zero, then the low 32 bits, as a 32-bit integer store of a double keeps them.
std::int32_t LowWord(double value) {
  const auto whole = static_cast<std::int64_t>(value);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(whole)));
}

}  // namespace

std::int64_t PauseDueTime(std::int32_t count, PauseUnit unit) {
  std::int32_t microseconds = count;
  switch (unit) {
    case PauseUnit::Seconds:
    case PauseUnit::AlsoSeconds:
      microseconds = LowWord(static_cast<double>(count) * 1000000.0);
      break;
    case PauseUnit::Milliseconds:
      microseconds = LowWord(static_cast<double>(count) * 1000.0);
      break;
    case PauseUnit::Microseconds:
    default:
      break;
  }
  return static_cast<std::int64_t>(static_cast<double>(microseconds) * -10.0);
}

void Pause(World& world, std::int32_t count, PauseUnit unit) {
  const std::int64_t dueTime = PauseDueTime(count, unit);
  platform::Win32& win32 = world.platform.win32;
  const platform::Handle timer = win32.CreateWaitableTimerA(nullptr, false, "");
  win32.SetWaitableTimer(timer, &dueTime, 0, nullptr, nullptr, false);
  for (;;) {
    const std::uint32_t result =
        win32.MsgWaitForMultipleObjects(1, &timer, false, platform::kInfinite, kWakeOnAnyMessage);
    if (result == platform::kWaitObject0) break;
    // A failed wait (no timer could be made, or it was lost) would fail again at once: leave.
    if (result == platform::kWaitFailed) break;
    world.platform.toolkit.processPendingEvents();
  }
  win32.CloseHandle(timer);
}

}  // namespace velmora::app
