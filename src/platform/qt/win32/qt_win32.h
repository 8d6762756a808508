#pragma once
#include <QObject>
#include <QPointer>
#include <chrono>
#include <map>
#include <mutex>

#include "platform/win32.h"

namespace velmora::qt {

// The Win32 calls over Qt: window handles from the HandleRegistry, waitable timers on the
// steady clock waited for on Qt's event dispatcher, and the right-button hook as an event filter.
class QtWin32 final : public platform::Win32 {
 public:
  QtWin32();
  ~QtWin32() override;
  QtWin32(const QtWin32&) = delete;
  QtWin32& operator=(const QtWin32&) = delete;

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

 private:
  using Clock = std::chrono::steady_clock;
  struct WaitableTimer {
    bool manualReset = false;
    bool set = false;
    bool signalled = false;
    Clock::time_point due;
  };
  class HookFilter;

  // Signalled now? Consumes the signal of an auto-reset timer. Unknown handle: nullopt-like -1.
  int pollTimer(platform::Handle handle);
  Clock::time_point earliestDue(std::uint32_t count, const platform::Handle* handles);

  std::mutex mutex_;
  std::map<platform::Handle, WaitableTimer> timers_;
  platform::Handle nextTimer_ = 0x7F000004;
  HookFilter* hooks_;
};

}  // namespace velmora::qt
