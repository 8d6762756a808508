/*
 * Answers the system calls from in-memory tables and moves virtual time forward only inside
 * MsgWaitForMultipleObjects. A timer goes from creation, unarmed, through SetWaitableTimer, which
 * gives it a due time, to a wait that fires and disarms it, and finally to CloseHandle. Calls are
 * logged before their outcome is decided, so failed ones appear in the log as well. Callbacks
 * supplied from outside are copied under the mutex and run without it.
 */
#include "fake/fake_win32.h"

#include <algorithm>

namespace velmora::fake {
namespace {

// Pointers are logged as their address, so a null argument shows up as 0.
std::int64_t AsNumber(const void* pointer) {
  return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(pointer));
}

}  // namespace

// The caller must already hold mutex_; taking it here would lock a non-recursive mutex twice.
void FakeWin32::record(std::string function, std::vector<std::int64_t> args) {
  calls_.push_back({std::move(function), std::move(args)});
}

platform::Handle FakeWin32::FindWindowExA(platform::Handle parent, platform::Handle childAfter,
                                          const char* className, const char* windowName) {
  std::lock_guard lock(mutex_);
  record("FindWindowExA", {static_cast<std::int64_t>(parent), static_cast<std::int64_t>(childAfter),
                           AsNumber(className), AsNumber(windowName)});
  auto found = children_.find(parent);
  if (found == children_.end()) return 0;
  const std::vector<platform::Handle>& children = found->second;
  // With children 11, 12 and 13, a childAfter of 0 gives 11, 11 gives 12, and 13 gives 0 because
  // nothing follows it. An unknown childAfter also gives 0. The class and window names are logged
  // but play no part in the search.
  if (childAfter == 0) return children.empty() ? 0 : children.front();
  auto after = std::find(children.begin(), children.end(), childAfter);
  if (after == children.end() || ++after == children.end()) return 0;
  return *after;
}

std::intptr_t FakeWin32::SendMessageA(platform::Handle window, std::uint32_t message,
                                      std::uintptr_t wParam, std::intptr_t lParam) {
  std::lock_guard lock(mutex_);
  record("SendMessageA",
         {static_cast<std::int64_t>(window), message, static_cast<std::int64_t>(wParam), lParam});
  return sendResult_;
}

platform::Handle FakeWin32::CreateWaitableTimerA(void* securityAttributes, bool manualReset,
                                                 const char* name) {
  std::lock_guard lock(mutex_);
  record("CreateWaitableTimerA", {AsNumber(securityAttributes), manualReset, AsNumber(name)});
  // A forced failure is still logged but uses up no handle number.
  if (failCreate_) return 0;
  const platform::Handle timer = nextTimer_++;
  timers_[timer] = {};
  return timer;
}

bool FakeWin32::SetWaitableTimer(platform::Handle timer, const std::int64_t* dueTime,
                                 std::int32_t period, void* completionRoutine,
                                 void* completionArgument, bool resume) {
  std::lock_guard lock(mutex_);
  // The log gets the due time itself rather than its address, with 0 standing in for a null
  // pointer.
  const std::int64_t due = dueTime == nullptr ? 0 : *dueTime;
  record("SetWaitableTimer", {static_cast<std::int64_t>(timer), due, period,
                              AsNumber(completionRoutine), AsNumber(completionArgument), resume});
  auto found = timers_.find(timer);
  if (found == timers_.end() || dueTime == nullptr) return false;
  found->second.armed = true;
  // Negative is relative to now; positive is an absolute time on the same clock.
  found->second.due = due < 0 ? now_ - due : due;
  return true;
}

// Posted events win over timers and leave the clock alone. Otherwise the armed timer with the
// earliest due time is chosen, and it fires if that time lies within the wait. With timers due at
// 70000 and 50000 and the clock at 0, a 5 ms wait has its deadline at 50000, so it returns
// kWaitObject0 + 1 with the clock at 50000. A 4 ms wait reaches only 40000 and times out there.
std::uint32_t FakeWin32::MsgWaitForMultipleObjects(std::uint32_t count,
                                                   const platform::Handle* handles, bool waitAll,
                                                   std::uint32_t milliseconds,
                                                   std::uint32_t wakeMask) {
  std::function<bool()> pending;
  {
    std::lock_guard lock(mutex_);
    record("MsgWaitForMultipleObjects",
           {count, AsNumber(handles), waitAll, milliseconds, wakeMask});
    pending = eventsPending_;
  }
  // Called without the lock, since the callback may take other locks or call back into this
  // object.
  if (pending && pending()) return platform::kWaitObject0 + count;

  std::lock_guard lock(mutex_);
  int earliest = -1;
  for (std::uint32_t i = 0; i < count; ++i) {
    auto found = timers_.find(handles[i]);
    // A closed or unknown handle fails the whole wait before the clock or a timer has changed.
    if (found == timers_.end()) return platform::kWaitFailed;
    if (!found->second.armed) continue;
    // The strict comparison lets the lower index win when two timers are due at the same time.
    if (earliest < 0 || found->second.due < timers_[handles[earliest]].due) {
      earliest = static_cast<int>(i);
    }
  }
  if (earliest >= 0) {
    WaitableTimer& timer = timers_[handles[earliest]];
    const std::int64_t deadline =
        milliseconds == platform::kInfinite ? timer.due : now_ + std::int64_t{milliseconds} * 10000;
    if (timer.due <= deadline) {
      // A timer already overdue fires without turning the clock back.
      now_ = std::max(now_, timer.due);
      // One firing uses up the arming; the timer needs another SetWaitableTimer before it can
      // signal again.
      timer.armed = false;
      return platform::kWaitObject0 + static_cast<std::uint32_t>(earliest);
    }
  }
  // Nothing will ever signal: a real wait would block for good.
  if (milliseconds == platform::kInfinite) return platform::kWaitFailed;
  now_ += std::int64_t{milliseconds} * 10000;
  return platform::kWaitTimeout;
}

bool FakeWin32::CloseHandle(platform::Handle handle) {
  std::lock_guard lock(mutex_);
  record("CloseHandle", {static_cast<std::int64_t>(handle)});
  return timers_.erase(handle) == 1;
}

bool FakeWin32::hookRightButtonRelease(platform::Handle window, platform::HookRoutine routine) {
  std::lock_guard lock(mutex_);
  record("hookRightButtonRelease", {static_cast<std::int64_t>(window)});
  if (window == 0) return false;
  // Hooking a window again replaces its routine, so one release never runs two.
  hooks_[window] = std::move(routine);
  return true;
}

void FakeWin32::setChildren(platform::Handle parent, std::vector<platform::Handle> children) {
  std::lock_guard lock(mutex_);
  children_[parent] = std::move(children);
}

std::int32_t FakeWin32::deliver(platform::Handle window, std::uint32_t message, std::intptr_t w,
                                std::intptr_t l) {
  platform::HookRoutine routine;
  {
    std::lock_guard lock(mutex_);
    if (message != platform::kWmRButtonUp) return 0;
    auto found = hooks_.find(window);
    if (found == hooks_.end()) return 0;
    // Copied so that the routine runs unlocked and may itself hook, close or wait through this
    // object.
    routine = found->second;
  }
  return routine(window, message, w, l);
}

bool FakeWin32::hooked(platform::Handle window) const {
  std::lock_guard lock(mutex_);
  return hooks_.count(window) == 1;
}

std::vector<Win32Call> FakeWin32::calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

std::vector<std::string> FakeWin32::callNames() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> names;
  for (const Win32Call& call : calls_) names.push_back(call.function);
  return names;
}

void FakeWin32::clearCalls() {
  std::lock_guard lock(mutex_);
  calls_.clear();
}

std::int64_t FakeWin32::now() const {
  std::lock_guard lock(mutex_);
  return now_;
}

// Counts timers created and not yet closed, armed or not, which lets a test spot a leaked handle.
int FakeWin32::openTimers() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(timers_.size());
}

}  // namespace velmora::fake
