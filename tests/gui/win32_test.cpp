// The Win32 calls over Qt: waitable timers waited for while events are dispatched, window
// handles and their first children, the system commands, and the right-button hook.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include "gui_support.h"
#include "platform/qt/toolkit/qt_toolkit.h"
#include "platform/qt/win32/handle_registry.h"
#include "platform/qt/win32/qt_win32.h"

namespace velmora::guitest {
namespace {

using platform::Handle;

// Loads the sample window without waiting for it to be exposed. The test that sends mouse input
// straight to a widget does that wait itself.
class Win32Test : public ::testing::Test {
 protected:
  void SetUp() override {
    window = &static_cast<qt::QtWindow&>(
        toolkit.loadWindow(sampleWindow(), sink, platform::LoadMode::Modeless));
  }
  // The waiting loop of the program's pause, over these calls.
  int pause(std::int64_t due) {
    // The false asks for an auto-reset timer: a wait that succeeds also clears its signal.
    const Handle timer = win32.CreateWaitableTimerA(nullptr, false, "");
    // A negative due time is relative, in units of 100 nanoseconds, so -1000000 means 100 ms from
    // now.
    win32.SetWaitableTimer(timer, &due, 0, nullptr, nullptr, false);
    int dispatches = 0;
    // With one handle, 0 means the timer is signalled and 1 means events are waiting. Those must
    // be dispatched before waiting again, which is how clicks get handled during a pause.
    while (win32.MsgWaitForMultipleObjects(1, &timer, false, platform::kInfinite, 0xFF) != 0) {
      toolkit.processPendingEvents();
      ++dispatches;
    }
    win32.CloseHandle(timer);
    return dispatches;
  }

  qt::QtToolkit toolkit;
  qt::QtWin32 win32;
  RecordingSink sink;
  qt::QtWindow* window = nullptr;
};

TEST_F(Win32Test, ADueTimeNotInTheFutureSignalsAtOnce) {
  // Zero and positive due times are absolute, counted from the year 1601, so 50 is five
  // microseconds after its start and long past. The integer -0 is simply 0.
  for (std::int64_t due :
       {std::int64_t{0}, std::int64_t{50}, std::int64_t{-0}, std::int64_t{116444736000000000LL}}) {
    const Handle timer = win32.CreateWaitableTimerA(nullptr, false, "");
    ASSERT_TRUE(win32.SetWaitableTimer(timer, &due, 0, nullptr, nullptr, false));
    // The wait has no time-out, so the result must be the timer's signal on the first call, ahead
    // of any pending events.
    EXPECT_EQ(win32.MsgWaitForMultipleObjects(1, &timer, false, platform::kInfinite, 0xFF), 0u)
        << due;
    EXPECT_TRUE(win32.CloseHandle(timer));
  }
}

TEST_F(Win32Test, AnAutoResetTimerSignalsOnceAndABadCallFailsInsteadOfHanging) {
  const Handle timer = win32.CreateWaitableTimerA(nullptr, false, "");
  const std::int64_t due = -100;  // ten microseconds
  win32.SetWaitableTimer(timer, &due, 0, nullptr, nullptr, false);
  std::uint32_t result;
  // Pending events may end the wait with 1 before the timer is seen, so the loop dispatches them
  // until another result comes.
  while ((result = win32.MsgWaitForMultipleObjects(1, &timer, false, platform::kInfinite, 0xFF)) ==
         1) {
    toolkit.processPendingEvents();
  }
  EXPECT_EQ(result, 0u);
  // Signalled once only: a later wait ends by its time-out (after any events it dispatched).
  while ((result = win32.MsgWaitForMultipleObjects(1, &timer, false, 1, 0xFF)) == 1) {
    toolkit.processPendingEvents();
  }
  // 0x102 is the Win32 time-out result. The first wait used up the signal, so nothing is left to
  // end this one.
  EXPECT_EQ(result, 0x102u);
  // One handle is announced but no array is given, so the call reports failure, 0xFFFFFFFF.
  EXPECT_EQ(win32.MsgWaitForMultipleObjects(1, nullptr, false, 1, 0xFF), 0xFFFFFFFFu);
  win32.CloseHandle(timer);
  // The handle is closed and the time-out infinite: the call must fail at once, as nothing could
  // ever signal it.
  EXPECT_EQ(win32.MsgWaitForMultipleObjects(1, &timer, false, platform::kInfinite, 0xFF),
            0xFFFFFFFFu);
}

TEST_F(Win32Test, AClickDuringAPauseRunsItsHandlerBeforeThePauseReturns) {
  auto* button = qobject_cast<QPushButton*>(
      qt::HandleRegistry::instance().widget(window->control(gbk("按钮1"))->handle()));
  ASSERT_NE(button, nullptr);
  // The click falls due 10 ms into a pause of 100 ms, so it can only run if the pause dispatches
  // events.
  QTimer::singleShot(10, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
  const int dispatches = pause(-1000000);  // 100 ms
  EXPECT_EQ(sink.count(platform::EventKind::Clicked, gbk("按钮1")), 1);
  EXPECT_GE(dispatches, 1);
}

TEST_F(Win32Test, FindWindowExAGivesTheFirstChildWidget) {
  const Handle top = window->handle();
  const Handle first = win32.FindWindowExA(top, 0, nullptr, nullptr);
  // The tab control comes first in the design, so it is the window's first child.
  EXPECT_EQ(first, window->control(gbk("选择夹1"))->handle());
  // Passing the first child as the starting point continues the search with the next one.
  EXPECT_NE(win32.FindWindowExA(top, first, nullptr, nullptr), 0u);
  // A button has no child widgets, so the result is 0, and so it is for a zero parent below.
  EXPECT_EQ(win32.FindWindowExA(window->control(gbk("按钮1"))->handle(), 0, nullptr, nullptr), 0u);
  EXPECT_EQ(win32.FindWindowExA(0, 0, nullptr, nullptr), 0u);
}

TEST_F(Win32Test, MinimizeAndRestoreBothBringBackAHiddenWindow) {
  window->setVisible(false);
  ASSERT_FALSE(window->widget()->isVisible());
  win32.SendMessageA(window->handle(), platform::kWmSysCommand, platform::kScMinimize, 0);
  // Qt counts a minimized window as visible, so both checks hold together.
  EXPECT_TRUE(window->widget()->isVisible());
  EXPECT_TRUE(window->widget()->isMinimized());
  // Hidden while minimized, so the restore has two states to undo.
  window->setVisible(false);
  win32.SendMessageA(window->handle(), platform::kWmSysCommand, platform::kScRestore, 0);
  EXPECT_TRUE(window->widget()->isVisible());
  EXPECT_FALSE(window->widget()->isMinimized());
  // The window object's own flag has to follow, not just the widget.
  EXPECT_TRUE(window->visible());
}

TEST_F(Win32Test, TheHookSeesTheRightButtonReleaseOnceHoweverOftenAttached) {
  const Handle button = window->control(gbk("按钮1"))->handle();
  int calls = 0;
  std::uint32_t message = 0;
  // If attaching added a hook each time, one release would make three calls.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(win32.hookRightButtonRelease(
        button, [&](Handle, std::uint32_t hooked, std::intptr_t, std::intptr_t) {
          ++calls;
          message = hooked;
          return 0;
        }));
  }
  QWidget* widget = qt::HandleRegistry::instance().widget(button);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(widget->window()));
  const QPoint centre = widget->rect().center();
  pressAt(widget, Qt::RightButton, centre);
  // The press alone must not reach the hook.
  EXPECT_EQ(calls, 0);
  releaseAt(widget, Qt::RightButton, centre);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(message, platform::kWmRButtonUp);
  // A left press and release leave the count at 1, so the hook is for the right button only.
  pressAt(widget, Qt::LeftButton, centre);
  releaseAt(widget, Qt::LeftButton, centre);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace velmora::guitest
