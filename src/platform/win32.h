#pragma once
// The few Win32 calls the system makes itself, with their own argument lists and results.
#include <cstdint>
#include <functional>

#include "platform/types.h"

namespace velmora::platform {

constexpr std::uint32_t kWaitObject0 = 0;
constexpr std::uint32_t kWaitTimeout = 0x102;
constexpr std::uint32_t kWaitFailed = 0xFFFFFFFF;
constexpr std::uint32_t kInfinite = 0xFFFFFFFF;
constexpr std::uint32_t kWmSysCommand = 0x0112;
constexpr std::uint32_t kWmRButtonUp = 0x0205;
constexpr std::uintptr_t kScMinimize = 0xF020;
constexpr std::uintptr_t kScRestore = 0xF120;

using HookRoutine = std::function<std::int32_t(Handle window, std::uint32_t message,
                                               std::intptr_t w, std::intptr_t l)>;

class Win32 {
 public:
  virtual ~Win32() = default;
  virtual Handle FindWindowExA(Handle parent, Handle childAfter, const char* className,
                               const char* windowName) = 0;
  virtual std::intptr_t SendMessageA(Handle window, std::uint32_t message, std::uintptr_t wParam,
                                     std::intptr_t lParam) = 0;
  virtual Handle CreateWaitableTimerA(void* securityAttributes, bool manualReset,
                                      const char* name) = 0;
  // dueTime in 100-nanosecond units; negative is relative to now.
  virtual bool SetWaitableTimer(Handle timer, const std::int64_t* dueTime, std::int32_t period,
                                void* completionRoutine, void* completionArgument, bool resume) = 0;
  // Returns kWaitObject0 + i when handle i is signalled, kWaitObject0 + count when window
  // events are waiting to be dispatched, kWaitTimeout when the time-out passed first, kWaitFailed
  // on failure.
  virtual std::uint32_t MsgWaitForMultipleObjects(std::uint32_t count, const Handle* handles,
                                                  bool waitAll, std::uint32_t milliseconds,
                                                  std::uint32_t wakeMask) = 0;
  virtual bool CloseHandle(Handle handle) = 0;

  // Calls `routine` with the four values of WM_RBUTTONUP each time the right mouse button is
  // released over `window`: the one message the system hooks. Hooking the same window again
  // replaces the routine; it never adds a second one. False when there is no such window.
  virtual bool hookRightButtonRelease(Handle window, HookRoutine routine) = 0;
};

}  // namespace velmora::platform
