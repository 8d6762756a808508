#include "platform/qt/win32/qt_win32.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWebEngineView>
#include <QWidget>
#include <thread>
#include <vector>

#include "platform/qt/controls/ui_thread.h"
#include "platform/qt/toolkit/window_widget.h"
#include "platform/qt/win32/handle_registry.h"

namespace velmora::qt {
namespace {
// FILETIME counts 100 ns from 1601-01-01; the Unix epoch is this many of them later.
constexpr std::int64_t kUnixEpochAsFileTime = 116444736000000000LL;
// A minimized or hidden window comes back as it was on the screen before: maximized, or at its
// former size and place. Only a window on the screen maximized is restored to its normal size.
void restore(QWidget& window) {
  if (window.isMinimized() || !window.isVisible()) {
    auto* own = dynamic_cast<WindowWidget*>(&window);
    if (own != nullptr) {
      own->showAsLastShown();
    } else {
      window.showNormal();
    }
  } else {
    window.showNormal();
  }
  window.raise();
  window.activateWindow();
}

}  // namespace

// One application-wide event filter for every right-button hook. The release counts where it
// happens, as a window under the pointer gets it on Windows: Qt would hand it to the widget that
// got the press, so a press on the page released elsewhere would reach the page, and a press
// elsewhere released over the page would not. Only the window system's event, as it arrives at
// a window, is looked at; the copies that travel on to widgets and their parents are not.
class QtWin32::HookFilter final : public QObject {
 public:
  HookFilter() {
    if (QCoreApplication* application = QCoreApplication::instance()) {
      application->installEventFilter(this);
    }
  }

  void attach(platform::Handle handle, platform::HookRoutine routine) {
    hooks_[handle] = std::move(routine);  // attaching again replaces
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonRelease || !watched->isWindowType()) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::RightButton) return false;
    const QPoint global = mouse->globalPosition().toPoint();
    QWidget* under = QApplication::widgetAt(global);
    if (under == nullptr) return false;
    // Copy first: the routine may attach hooks again.
    std::vector<std::pair<platform::Handle, platform::HookRoutine>> calls;
    QWidget* hookedUnder = nullptr;
    for (const auto& [handle, routine] : hooks_) {
      QWidget* hooked = HandleRegistry::instance().widget(handle);
      if (hooked == nullptr) continue;
      if (hooked == under || hooked->isAncestorOf(under)) {
        calls.emplace_back(handle, routine);
        hookedUnder = hooked;
      }
    }
    for (auto& [handle, routine] : calls) {
      const QPoint at = hookedUnder->mapFromGlobal(global);
      const std::intptr_t lParam = (static_cast<std::intptr_t>(at.y() & 0xFFFF) << 16) |
                                   static_cast<std::intptr_t>(at.x() & 0xFFFF);
      routine(handle, platform::kWmRButtonUp, 0, lParam);
    }
    return false;
  }

 private:
  std::map<platform::Handle, platform::HookRoutine> hooks_;
};

QtWin32::QtWin32() : hooks_(new HookFilter) {}

QtWin32::~QtWin32() {
  delete hooks_;
}

platform::Handle QtWin32::FindWindowExA(platform::Handle parent, platform::Handle childAfter,
                                        const char*, const char*) {
  HandleRegistry& registry = HandleRegistry::instance();
  QWidget* parentWidget = registry.widget(parent);
  if (parentWidget == nullptr) return 0;
  if (auto* view = qobject_cast<QWebEngineView*>(parentWidget)) {
    // The view's one child that matters is the widget receiving the page's input; its handle
    // follows it when WebEngine replaces it.
    if (childAfter != 0 || view->focusProxy() == nullptr) return 0;
    return registry.inputHandleOf(view);
  }
  QWidget* after = childAfter != 0 ? registry.widget(childAfter) : nullptr;
  bool passed = childAfter == 0;
  for (QObject* child : parentWidget->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget == nullptr || widget->isWindow()) continue;
    if (passed) return registry.handleOf(widget);
    if (widget == after) passed = true;
  }
  return 0;
}

std::intptr_t QtWin32::SendMessageA(platform::Handle window, std::uint32_t message,
                                    std::uintptr_t wParam, std::intptr_t) {
  QWidget* widget = HandleRegistry::instance().widget(window);
  if (widget == nullptr || message != platform::kWmSysCommand) return 0;
  QWidget* top = widget->window();
  switch (wParam & 0xFFF0) {
    case platform::kScMinimize:
      top->showMinimized();
      break;
    case platform::kScRestore:
      restore(*top);
      break;
    default:
      break;
  }
  return 0;
}

platform::Handle QtWin32::CreateWaitableTimerA(void*, bool manualReset, const char*) {
  std::lock_guard lock(mutex_);
  const platform::Handle handle = nextTimer_;
  nextTimer_ += 4;
  timers_[handle].manualReset = manualReset;
  return handle;
}

bool QtWin32::SetWaitableTimer(platform::Handle timer, const std::int64_t* dueTime, std::int32_t,
                               void*, void*, bool) {
  if (dueTime == nullptr) return false;
  std::lock_guard lock(mutex_);
  const auto found = timers_.find(timer);
  if (found == timers_.end()) return false;
  WaitableTimer& t = found->second;
  const auto now = Clock::now();
  std::int64_t relative100ns = 0;
  if (*dueTime < 0) {
    relative100ns = -*dueTime;
  } else {
    // Absolute time as a FILETIME: what is left of it from now; a time past signals at once.
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count();
    const std::int64_t nowAsFileTime = kUnixEpochAsFileTime + sinceEpoch / 100;
    relative100ns = *dueTime > nowAsFileTime ? *dueTime - nowAsFileTime : 0;
  }
  t.set = true;
  t.signalled = false;
  t.due = now + std::chrono::nanoseconds(relative100ns * 100);
  return true;
}

int QtWin32::pollTimer(platform::Handle handle) {
  std::lock_guard lock(mutex_);
  const auto found = timers_.find(handle);
  if (found == timers_.end()) return -1;
  WaitableTimer& t = found->second;
  if (t.set && Clock::now() >= t.due) {
    t.signalled = true;
    t.set = false;
  }
  if (!t.signalled) return 0;
  if (!t.manualReset) t.signalled = false;
  return 1;
}

QtWin32::Clock::time_point QtWin32::earliestDue(std::uint32_t count,
                                                const platform::Handle* handles) {
  std::lock_guard lock(mutex_);
  auto earliest = Clock::time_point::max();
  for (std::uint32_t i = 0; i < count; ++i) {
    const auto found = timers_.find(handles[i]);
    if (found != timers_.end() && found->second.set && found->second.due < earliest) {
      earliest = found->second.due;
    }
  }
  return earliest;
}

std::uint32_t QtWin32::MsgWaitForMultipleObjects(std::uint32_t count,
                                                 const platform::Handle* handles, bool,
                                                 std::uint32_t milliseconds, std::uint32_t) {
  if (count > 0 && handles == nullptr) return platform::kWaitFailed;
  const auto started = Clock::now();
  const auto deadline = milliseconds == platform::kInfinite
                            ? Clock::time_point::max()
                            : started + std::chrono::milliseconds(milliseconds);
  for (std::uint32_t i = 0; i < count; ++i) {
    const int state = pollTimer(handles[i]);
    if (state < 0) return platform::kWaitFailed;
    if (state > 0) return platform::kWaitObject0 + i;
  }
  if (Clock::now() >= deadline) return platform::kWaitTimeout;
  const auto wake = std::min(earliestDue(count, handles), deadline);

  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  if (!onUiThread() || dispatcher == nullptr) {
    // No window events to wait for here: sleep until the first thing is due.
    if (wake == Clock::time_point::max()) return platform::kWaitFailed;  // would never wake
    std::this_thread::sleep_until(wake);
  } else {
    // Wait on the dispatcher; a timer of our own wakes it when the waitable timer is due.
    QTimer waker;
    waker.setSingleShot(true);
    waker.setTimerType(Qt::PreciseTimer);
    if (wake != Clock::time_point::max()) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(wake - Clock::now()).count();
      waker.start(static_cast<int>(std::max<long long>(left, 0)));
    }
    dispatcher->processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
  }
  for (std::uint32_t i = 0; i < count; ++i) {
    if (pollTimer(handles[i]) > 0) return platform::kWaitObject0 + i;
  }
  if (Clock::now() >= deadline) return platform::kWaitTimeout;
  return platform::kWaitObject0 + count;
}

bool QtWin32::CloseHandle(platform::Handle handle) {
  std::lock_guard lock(mutex_);
  return timers_.erase(handle) != 0;
}

bool QtWin32::hookRightButtonRelease(platform::Handle window, platform::HookRoutine routine) {
  if (HandleRegistry::instance().widget(window) == nullptr) return false;
  hooks_->attach(window, std::move(routine));
  return true;
}

}  // namespace velmora::qt
