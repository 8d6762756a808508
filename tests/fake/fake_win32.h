#pragma once
// Win32 on a virtual clock. Every call is recorded with its arguments; waitable timers fire when a
// wait reaches their due time, and a wait answers "messages waiting" while the toolkit holds
// posted events. FindWindowExA walks a child tree the test sets up.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32.h"

namespace velmora::fake {

struct Win32Call {
  std::string function;
  std::vector<std::int64_t> args;  // handles, numbers and flags in argument order
};

class FakeWin32 final : public platform::Win32 {
 public:
  platform::Handle FindWindowExA(platform::Handle parent, platform::Handle childAfter,
                                 const char* className, const char* windowName) override;
  std::intptr_t SendMessageA(platform::Handle window, std::uint32_t message, std::uintptr_t wParam,
                             std::intptr_t lParam) override;
  platform::Handle CreateWaitableTimerA(void* securityAttributes, bool manualReset,
                                        const char* name) override;
  bool SetWaitableTimer(platform::Handle timer, const std::int64_t* dueTime, std::int32_t period,
                        void* completionRoutine, void* completionArgument, bool resume) override;
  std::uint32_t MsgWaitForMultipleObjects(std::uint32_t count, const platform::Handle* handles,
                                          bool waitAll, std::uint32_t milliseconds,
                                          std::uint32_t wakeMask) override;
  bool CloseHandle(platform::Handle handle) override;
  bool hookRightButtonRelease(platform::Handle window, platform::HookRoutine routine) override;

  // Set-up.
  void setChildren(platform::Handle parent, std::vector<platform::Handle> children);
  void setEventsPending(std::function<bool()> pending) { eventsPending_ = std::move(pending); }
  void setSendMessageResult(std::intptr_t result) { sendResult_ = result; }
  void failTimerCreation(bool fail) { failCreate_ = fail; }

  // The message reaching the window: a right-button release runs the hooked routine; any other
  // message, or a window without a hook, gives 0.
  std::int32_t deliver(platform::Handle window, std::uint32_t message, std::intptr_t w = 0,
                       std::intptr_t l = 0);
  bool hooked(platform::Handle window) const;

  std::vector<Win32Call> calls() const;
  std::vector<std::string> callNames() const;
  void clearCalls();
  std::int64_t now() const;  // virtual time in 100-nanosecond units
  int openTimers() const;

 private:
  void record(std::string function, std::vector<std::int64_t> args);
  struct WaitableTimer {
    bool armed = false;
    std::int64_t due = 0;
  };
  mutable std::mutex mutex_;
  std::vector<Win32Call> calls_;
  std::map<platform::Handle, std::vector<platform::Handle>> children_;
  std::map<platform::Handle, WaitableTimer> timers_;
  std::map<platform::Handle, platform::HookRoutine> hooks_;
  std::function<bool()> eventsPending_;
  std::intptr_t sendResult_ = 0;
  bool failCreate_ = false;
  std::int64_t now_ = 0;
  platform::Handle nextTimer_ = 0x7000;
};

}  // namespace velmora::fake
