/*
 * Checks how Pause turns a count and a unit into a waitable-timer due time, and which Win32 calls
 * it makes while waiting. PauseTest puts a recording Win32 and a counting toolkit under the world;
 * both write to one log, so the tests can compare the order of waits and event dispatches. The
 * last tests use the fake platform's virtual clock instead, to check the time that passes and that
 * no timer stays open.
 */
#include "world/pause.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "fake/fake_platform.h"

namespace velmora::app {
namespace {

// Records every waitable-timer call with the arguments as passed and answers the waits from a
// script; processPendingEvents() is counted by the toolkit below.
class RecordingWin32 final : public platform::Win32 {
 public:
  // The window calls and the mouse hook are not logged, so a comparison of the log says nothing
  // about them.
  platform::Handle FindWindowExA(platform::Handle, platform::Handle, const char*,
                                 const char*) override {
    return 0;
  }
  std::intptr_t SendMessageA(platform::Handle, std::uint32_t, std::uintptr_t,
                             std::intptr_t) override {
    return 0;
  }
  platform::Handle CreateWaitableTimerA(void* attributes, bool manualReset,
                                        const char* name) override {
    log.push_back("CreateWaitableTimerA");
    createAttributesNull = attributes == nullptr;
    createManualReset = manualReset;
    // A null name is kept apart from an empty one, and both from the initial "(not called)", so
    // the test can insist on an empty text.
    createName = name == nullptr ? "(null)" : name;
    return kTimer;
  }
  bool SetWaitableTimer(platform::Handle timer, const std::int64_t* dueTime, std::int32_t period,
                        void* routine, void* argument, bool resume) override {
    log.push_back("SetWaitableTimer");
    setTimer = timer;
    // A null pointer is stored as 1, a value no test expects, so a missing due time cannot pass as
    // a real one.
    due = dueTime == nullptr ? 1 : *dueTime;
    setPeriod = period;
    setRoutineNull = routine == nullptr && argument == nullptr;
    setResume = resume;
    return true;
  }
  std::uint32_t MsgWaitForMultipleObjects(std::uint32_t count, const platform::Handle* handles,
                                          bool waitAll, std::uint32_t milliseconds,
                                          std::uint32_t wakeMask) override {
    log.push_back("MsgWaitForMultipleObjects");
    // The result is carried from wait to wait, so a single wait with wrong arguments leaves it
    // false for good.
    waitsRight = waitsRight && count == 1 && handles != nullptr && handles[0] == kTimer &&
                 !waitAll && milliseconds == 0xFFFFFFFF && wakeMask == 0xFF;
    // An exhausted script answers 0, WAIT_OBJECT_0, meaning the timer has fired. Without that
    // default a test that sets no answers would keep Pause waiting forever.
    if (answers.empty()) return 0;
    const std::uint32_t answer = answers.front();
    answers.pop_front();
    return answer;
  }
  bool CloseHandle(platform::Handle handle) override {
    log.push_back("CloseHandle");
    closed = handle;
    return true;
  }
  bool hookRightButtonRelease(platform::Handle, platform::HookRoutine) override { return true; }

  // Any nonzero value would do; the tests compare it to see that the same handle is set, waited on
  // and closed.
  static constexpr platform::Handle kTimer = 0x4242;
  std::deque<std::uint32_t> answers;
  std::vector<std::string> log;
  // Most of these start at the opposite of what the tests expect, so a call that never happens
  // fails the checks. waitsRight must start true because it is only ever narrowed; the log proves
  // that a wait took place.
  bool createAttributesNull = false;
  bool createManualReset = true;
  std::string createName = "(not called)";
  platform::Handle setTimer = 0;
  std::int64_t due = 1;
  std::int32_t setPeriod = -1;
  bool setRoutineNull = false;
  bool setResume = true;
  bool waitsRight = true;
  platform::Handle closed = 0;
};

// The in-memory toolkit, with its dispatch passes counted and logged beside the Win32 calls.
class CountingToolkit final : public platform::Toolkit {
 public:
  // The log belongs to the RecordingWin32 and is held by reference, which is what interleaves
  // dispatches with the Win32 calls in one order.
  CountingToolkit(platform::Toolkit& inner, std::vector<std::string>& log)
      : inner_(inner), log_(log) {}
  void registerExitRoutine(std::function<void()> r) override { inner_.registerExitRoutine(r); }
  platform::Window& loadWindow(const platform::WindowSpec& design, platform::EventSink& events,
                               platform::LoadMode mode) override {
    return inner_.loadWindow(design, events, mode);
  }
  int runMessageLoop() override { return inner_.runMessageLoop(); }
  void endProgram(platform::ExitStatus status) override { inner_.endProgram(status); }
  // The one call that is not forwarded: the pass is logged and no event is delivered, so nothing
  // else can run inside the pause.
  void processPendingEvents() override { log_.push_back("processPendingEvents"); }
  void popupMenu(platform::Menu& menu, platform::Window& owner) override {
    inner_.popupMenu(menu, owner);
  }
  void setTrayIcon(platform::Window& owner, std::string_view icon,
                   const std::string& tip) override {
    inner_.setTrayIcon(owner, icon, tip);
  }
  bool systemTrayAvailable() const override { return inner_.systemTrayAvailable(); }
  int messageBox(const std::string& text, int flags) override {
    return inner_.messageBox(text, flags);
  }

 private:
  platform::Toolkit& inner_;
  std::vector<std::string>& log_;
};

class PauseTest : public ::testing::Test {
 protected:
  PauseTest()
      : toolkit(fake.toolkit, win32.log),
        platform{toolkit,     win32,          fake.files,   fake.folders,
                 fake.cipher, fake.clipboard, fake.starter, fake.threads},
        world(platform, {}) {}

  // The order of these members matters, since they are constructed in it: the toolkit refers to
  // fake and win32, the platform to the toolkit, and the world is built from the platform.
  fake::FakePlatform fake;
  RecordingWin32 win32;
  CountingToolkit toolkit;
  platform::Platform platform;
  World world;
};

// A negative due time is relative, in units of 100 ns, so the count becomes microseconds and is
// multiplied by -10. For 100 ms that is 100,000 microseconds and -1,000,000.
TEST(PauseDueTime, FollowsTheUnitTable) {
  struct Case {
    std::int32_t count, unit;
    std::int64_t due;
  };
  // Units 0 and 3 are seconds and 2 is milliseconds; other numbers, here 1, 7 and -1, count as
  // microseconds. A negative count gives a positive due time, which Win32 reads as an absolute
  // time. So does the overflow: 3,000,000,000 wraps to -1,294,967,296 and gives +12,949,672,960.
  const Case cases[] = {
      {2, 0, -20000000},
      {2, 3, -20000000},
      {100, 2, -1000000},
      {10, 2, -100000},
      {10, 1, -100},
      {10, 7, -100},
      {10, -1, -100},
      {0, 2, 0},
      {-5, 2, 50000},
      {1, 0, -10000000},
      // 3,000 s is past 32 bits of microseconds: the low 32 bits remain, as a signed number.
      {3000, 0, static_cast<std::int64_t>(static_cast<std::int32_t>(3000000000u)) * -10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PauseDueTime(c.count, static_cast<PauseUnit>(c.unit)), c.due)
        << c.count << ", " << c.unit;
  }
}

// Callers may pass the bare numbers, so reordering the enumerators would change the length of
// their pauses.
TEST(PauseUnit, NamesTheNumbersCallersPass) {
  EXPECT_EQ(static_cast<std::int32_t>(PauseUnit::Seconds), 0);
  EXPECT_EQ(static_cast<std::int32_t>(PauseUnit::Microseconds), 1);
  EXPECT_EQ(static_cast<std::int32_t>(PauseUnit::Milliseconds), 2);
  EXPECT_EQ(static_cast<std::int32_t>(PauseUnit::AlsoSeconds), 3);
}

// No answers are scripted, so the first wait reports the timer and no dispatch appears in the log.
// The timer resets automatically and has period 0, so it fires once.
TEST_F(PauseTest, MakesTheWin32CallsWithTheirExactArguments) {
  Pause(world, 100, PauseUnit::Milliseconds);
  const std::vector<std::string> expected = {"CreateWaitableTimerA", "SetWaitableTimer",
                                             "MsgWaitForMultipleObjects", "CloseHandle"};
  EXPECT_EQ(win32.log, expected);
  EXPECT_TRUE(win32.createAttributesNull);
  EXPECT_FALSE(win32.createManualReset);
  EXPECT_EQ(win32.createName, "");  // an empty text, not NULL
  EXPECT_EQ(win32.setTimer, RecordingWin32::kTimer);
  EXPECT_EQ(win32.due, -1000000);
  EXPECT_EQ(win32.setPeriod, 0);
  EXPECT_TRUE(win32.setRoutineNull);
  EXPECT_FALSE(win32.setResume);
  EXPECT_TRUE(win32.waitsRight);
  EXPECT_EQ(win32.closed, RecordingWin32::kTimer);
}

TEST_F(PauseTest, UnitLeftOutIsSeconds) {
  Pause(world, 2);
  EXPECT_EQ(win32.due, -20000000);
}

// The timer is created and set once, before the loop; waking for messages does not start the pause
// over.
TEST_F(PauseTest, DispatchesPendingEventsAfterEveryWakeThatIsNotTheTimer) {
  win32.answers = {1, 1, 0};  // two wakes for window messages (WAIT_OBJECT_0 + 1), then the timer
  Pause(world, 10, PauseUnit::Milliseconds);
  EXPECT_EQ(win32.log, (std::vector<std::string>{
                           "CreateWaitableTimerA", "SetWaitableTimer", "MsgWaitForMultipleObjects",
                           "processPendingEvents", "MsgWaitForMultipleObjects",
                           "processPendingEvents", "MsgWaitForMultipleObjects", "CloseHandle"}));
}

// 0xFFFFFFFF is WAIT_FAILED. The answers left in the script would show up as further waits if the
// loop went on, and the handle must be closed on this path too.
TEST_F(PauseTest, AFailedWaitStillEnds) {
  win32.answers = {0xFFFFFFFF, 1, 0};
  Pause(world, 10, PauseUnit::Milliseconds);
  EXPECT_EQ(win32.log, (std::vector<std::string>{"CreateWaitableTimerA", "SetWaitableTimer",
                                                 "MsgWaitForMultipleObjects", "CloseHandle"}));
}

// A count of 0 gives due time 0 and -5 ms gives +50,000; neither lies ahead, so one wait is enough
// and the timer is still closed.
TEST(PauseOnTheVirtualClock, NotInTheFutureReturnsAfterTheFirstWait) {
  for (std::int32_t count : {0, -5}) {
    fake::FakePlatform fake;
    World world(fake.platform, {});
    Pause(world, count, PauseUnit::Milliseconds);
    const std::vector<std::string> calls = fake.win32.callNames();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "MsgWaitForMultipleObjects"), 1) << count;
    EXPECT_EQ(fake.win32.openTimers(), 0) << count;
  }
}

TEST(PauseOnTheVirtualClock, WaitsTheDueTime) {
  fake::FakePlatform fake;
  World world(fake.platform, {});
  Pause(world, 100, PauseUnit::Milliseconds);
  // The clock counts in 100-ns units, so 100 ms is 1,000,000.
  EXPECT_EQ(fake.win32.now(), 1000000);
  EXPECT_EQ(fake.win32.openTimers(), 0);
}

}  // namespace
}  // namespace velmora::app
