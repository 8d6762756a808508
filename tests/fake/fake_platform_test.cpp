// The in-memory platform behaves as the system relies on: the cipher authenticates, waits run on
// a virtual clock and answer queued events first, and the child tree is walked in order.
#include <gtest/gtest.h>

#include "fake/fake_platform.h"

namespace velmora::fake {
namespace {

TEST(FakeCipherTest, DecryptsOnlyWhatItSealedUnderTheSamePasswordAndAlgorithm) {
  FakeCipher cipher;
  // The sealed bytes are an 8-byte header, 1 algorithm byte, an 8-byte tag and then the mixed
  // text.
  const std::string sealed = cipher.encrypt("文档|List", "pw", 2);
  EXPECT_EQ(cipher.decrypt(sealed, "pw", 2), "文档|List");
  EXPECT_EQ(cipher.decrypt(sealed, "px", 2), "");
  // 1 is a known algorithm, so this is refused by the algorithm byte stored in the sealed bytes,
  // not by the check for unknown numbers.
  EXPECT_EQ(cipher.decrypt(sealed, "pw", 1), "");
  std::string tampered = sealed;
  // The last byte belongs to the mixed text, so header and algorithm still match and only the tag
  // can reveal the change.
  tampered.back() = static_cast<char>(tampered.back() ^ 1);
  EXPECT_EQ(cipher.decrypt(tampered, "pw", 2), "");
  // One byte less is still longer than the 17 bytes before the text, so the length check passes
  // and the tag must catch the cut.
  EXPECT_EQ(cipher.decrypt(sealed.substr(0, sealed.size() - 1), "pw", 2), "");
  EXPECT_EQ(cipher.encrypt("x", "pw", 3), "");
}

TEST(FakeWin32Test, AWaitAnswersQueuedEventsBeforeTheTimer) {
  FakePlatform fake;
  platform::WindowSpec design;
  design.name = "W";
  struct Quiet : platform::EventSink {
    int onEvent(platform::Window&, const platform::Event&) override { return 0; }
  } sink;
  platform::Window& window = fake.toolkit.loadWindow(design, sink, platform::LoadMode::Modeless);

  const platform::Handle timer = fake.win32.CreateWaitableTimerA(nullptr, false, nullptr);
  // A negative due time is relative and counts units of 100 ns: 2000 ms times 10000 units per ms.
  const std::int64_t due = -2000 * 10000;  // 2 s from now
  ASSERT_TRUE(fake.win32.SetWaitableTimer(timer, &due, 0, nullptr, nullptr, false));
  fake.toolkit.post(window, platform::Event{platform::EventKind::Clicked, "b", 0, 0, ""});
  // With one handle, a result of 1 means that input is waiting, and 0 would mean that the timer
  // fired.
  EXPECT_EQ(fake.win32.MsgWaitForMultipleObjects(1, &timer, false, platform::kInfinite, 0x4FF), 1u);
  // Takes the click off the queue, leaving the timer as the only thing that can end the next wait.
  fake.toolkit.processPendingEvents();
  EXPECT_EQ(fake.win32.MsgWaitForMultipleObjects(1, &timer, false, platform::kInfinite, 0x4FF), 0u);
  // Exactly the 2 s of the timer: the wait that was answered by the event must not have moved the
  // clock.
  EXPECT_EQ(fake.win32.now(), 2000 * 10000);
  EXPECT_TRUE(fake.win32.CloseHandle(timer));
  EXPECT_EQ(fake.win32.openTimers(), 0);
  EXPECT_EQ(fake.win32.callNames(),
            (std::vector<std::string>{"CreateWaitableTimerA", "SetWaitableTimer",
                                      "MsgWaitForMultipleObjects", "MsgWaitForMultipleObjects",
                                      "CloseHandle"}));
}

TEST(FakeWin32Test, FindWindowWalksTheChildTree) {
  FakeWin32 win32;
  win32.setChildren(10, {11, 12});
  win32.setChildren(11, {21});
  // The second argument is the child to search after: 0 begins with the first child, and passing
  // each result back steps on until 0 marks the end.
  EXPECT_EQ(win32.FindWindowExA(10, 0, nullptr, nullptr), 11u);
  EXPECT_EQ(win32.FindWindowExA(10, 11, nullptr, nullptr), 12u);
  EXPECT_EQ(win32.FindWindowExA(10, 12, nullptr, nullptr), 0u);
  EXPECT_EQ(win32.FindWindowExA(11, 0, nullptr, nullptr), 21u);
  EXPECT_EQ(win32.FindWindowExA(21, 0, nullptr, nullptr), 0u);
}

TEST(FakeWin32Test, AttachingAgainReplacesTheHook) {
  FakeWin32 win32;
  // The two hooks return different numbers so that the delivered result shows which one ran.
  // Window 6 has no hook and yields 0.
  win32.hookRightButtonRelease(5, [](auto, auto, auto, auto) { return 1; });
  win32.hookRightButtonRelease(5, [](auto, auto, auto, auto) { return 2; });
  EXPECT_EQ(win32.deliver(5, platform::kWmRButtonUp), 2);
  EXPECT_EQ(win32.deliver(6, platform::kWmRButtonUp), 0);
}

TEST(FakeToolkitTest, ADestroyedWindowsControlsIgnoreWrites) {
  FakeToolkit toolkit;
  platform::WindowSpec design;
  design.name = "W";
  platform::ControlSpec label;
  label.kind = platform::ControlKind::Label;
  label.name = "标签1";
  design.controls.push_back(label);
  struct Quiet : platform::EventSink {
    int onEvent(platform::Window&, const platform::Event&) override { return 0; }
  } sink;
  platform::Window& window = toolkit.loadWindow(design, sink, platform::LoadMode::Modeless);
  auto* caption = window.get<platform::Label>("标签1");
  caption->setCaption("a");
  window.destroy();
  // The pointer obtained before destroy() is used on purpose: window and control objects must
  // outlive the destroyed window for late writes to be ignored.
  caption->setCaption("b");
  EXPECT_FALSE(window.exists());
  EXPECT_EQ(caption->caption(), "a");
}

}  // namespace
}  // namespace velmora::fake
