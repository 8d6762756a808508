// Hiding MainWindow, bringing it back from the tray, and the three ways out, through the event
// wiring as the toolkit delivers them.
#include "ui/tray_and_exit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/window_events.h"
#include "main_window_world.h"

namespace velmora::ui {
namespace {

using platform::EventKind;

constexpr const char* kTip = "Velmora Quenby软件 Dravo收集";
constexpr std::int64_t kHundredMilliseconds = 100 * 10000;  // in 100-ns units

struct SysCommand {
  std::int64_t window;
  std::int64_t command;
  bool operator==(const SysCommand&) const = default;
};

class TrayAndExitTest : public ::testing::Test {
 protected:
  TrayAndExitTest() : routes(app::MakeMainWindowEvents(main.world)) {
    // As the start-up leaves it: the tray icon installed, the window on the screen.
    main.fake.toolkit.setTrayIcon(main.window(), "icon", kTip);
    main.window().setVisible(true);
    main.fake.win32.clearCalls();
  }

  int Raise(EventKind kind, const std::string& source, std::int32_t arg1 = 0) {
    platform::Event event;
    event.kind = kind;
    event.source = source;
    event.arg1 = arg1;
    return routes->onEvent(main.window(), event);
  }

  std::int64_t Handle() { return static_cast<std::int64_t>(main.window().handle()); }

  // Every SendMessageA so far; each must be WM_SYSCOMMAND with a second parameter of 0.
  std::vector<SysCommand> SysCommands() const {
    std::vector<SysCommand> sent;
    for (const auto& call : main.fake.win32.calls()) {
      if (call.function != "SendMessageA") continue;
      EXPECT_EQ(call.args[1], 0x0112);
      EXPECT_EQ(call.args[3], 0);
      sent.push_back({call.args[0], call.args[2]});
    }
    return sent;
  }

  // The Win32 calls in order, a system command named by its command, the waits of Pause by "wait".
  std::vector<std::string> Sequence() const {
    std::vector<std::string> sequence;
    for (const auto& call : main.fake.win32.calls()) {
      std::string step;
      if (call.function == "SendMessageA") step = call.args[2] == 0xF020 ? "minimize" : "restore";
      if (call.function == "MsgWaitForMultipleObjects") step = "wait";
      if (!step.empty() && (sequence.empty() || sequence.back() != step)) sequence.push_back(step);
    }
    return sequence;
  }

  testing::MainWindowWorld main;
  std::unique_ptr<platform::EventSink> routes;
};

// The exit commands, by the event that runs each.
struct ExitCase {
  const char* name;
  EventKind kind;
  const char* source;
};

class ExitCommandTest : public TrayAndExitTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitCommandTest, RemovesTheTrayIconThenEndsTheProgram) {
  bool trayGoneAtEnd = false;
  main.fake.toolkit.registerExitRoutine(
      [&] { trayGoneAtEnd = !main.fake.toolkit.trayInstalled(); });
  main.world.searchWorkerRunning = true;  // a search does not hold the program up
  EXPECT_THROW(Raise(GetParam().kind, GetParam().source), fake::ProgramEnded);
  EXPECT_TRUE(trayGoneAtEnd);
  EXPECT_EQ(main.fake.toolkit.endProgramCalls(), 1);
  EXPECT_EQ(main.fake.toolkit.exitStatus(), platform::ExitStatus::Success);
  const fake::TrayChange& last = main.fake.toolkit.trayChanges().back();
  EXPECT_EQ(last.owner, "MainWindow");
  EXPECT_FALSE(last.installed);
  EXPECT_EQ(last.iconSize, 0u);
  EXPECT_EQ(last.tip, "");
  EXPECT_TRUE(main.fake.toolkit.messageBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Commands, ExitCommandTest,
                         ::testing::Values(ExitCase{"MenuItem", EventKind::MenuItemSelected,
                                                    "退出"},
                                           ExitCase{"Button3", EventKind::Clicked, "按钮3"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrayAndExitTest, ClosingTheWindowRemovesTheTrayIconAndLetsItClose) {
  EXPECT_EQ(Raise(EventKind::CloseRequested, "MainWindow"), 0);
  EXPECT_FALSE(main.fake.toolkit.trayInstalled());
  EXPECT_EQ(main.fake.toolkit.trayChanges().size(), 2u);
  // The message loop's return ends the program, not the handler.
  EXPECT_EQ(main.fake.toolkit.endProgramCalls(), 0);
}

TEST_F(TrayAndExitTest, Button4HidesTheWindowAsItIsAndKeepsTheTrayIcon) {
  Raise(EventKind::Clicked, "按钮4");
  EXPECT_FALSE(main.window().visible());
  EXPECT_TRUE(SysCommands().empty());
  EXPECT_TRUE(main.fake.toolkit.trayInstalled());
}

TEST_F(TrayAndExitTest, TheHideItemMinimizesThenHides) {
  Raise(EventKind::MenuItemSelected, "隐藏");
  EXPECT_EQ(SysCommands(), (std::vector<SysCommand>{{Handle(), 0xF020}}));
  EXPECT_FALSE(main.window().visible());
  EXPECT_TRUE(main.fake.toolkit.trayInstalled());
}

// Without a system tray nothing would lead back to a hidden window: both hide commands leave it
// minimized on the task bar, and the tray icon is installed and removed as before.
struct HideCase {
  const char* name;
  EventKind kind;
  const char* source;
};

class HideWithoutTrayTest : public TrayAndExitTest,
                            public ::testing::WithParamInterface<HideCase> {};

TEST_P(HideWithoutTrayTest, MinimizesToTheTaskBarAndStaysVisible) {
  main.fake.toolkit.setSystemTrayAvailable(false);
  Raise(GetParam().kind, GetParam().source);
  EXPECT_EQ(SysCommands(), (std::vector<SysCommand>{{Handle(), 0xF020}}));
  EXPECT_TRUE(main.window().visible());
  EXPECT_TRUE(main.fake.toolkit.trayInstalled());
}

INSTANTIATE_TEST_SUITE_P(Commands, HideWithoutTrayTest,
                         ::testing::Values(HideCase{"Button4", EventKind::Clicked, "按钮4"},
                                           HideCase{"MenuItem", EventKind::MenuItemSelected,
                                                    "隐藏"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrayAndExitTest, WithoutATrayTheExitCommandsStillRemoveTheIconAndEnd) {
  main.fake.toolkit.setSystemTrayAvailable(false);
  EXPECT_THROW(Raise(EventKind::Clicked, "按钮3"), fake::ProgramEnded);
  EXPECT_FALSE(main.fake.toolkit.trayInstalled());
}

class TrayKindTest : public TrayAndExitTest, public ::testing::WithParamInterface<int> {};

TEST_P(TrayKindTest, AnyMouseActionOnTheIconMinimizesAndRestoresAHundredMillisecondsLater) {
  Raise(EventKind::Clicked, "按钮4");
  Raise(EventKind::TrayEvent, "MainWindow", GetParam());
  EXPECT_EQ(SysCommands(), (std::vector<SysCommand>{{Handle(), 0xF020}, {Handle(), 0xF120}}));
  EXPECT_EQ(Sequence(), (std::vector<std::string>{"minimize", "wait", "restore"}));
  EXPECT_EQ(main.fake.win32.now(), kHundredMilliseconds);
  EXPECT_EQ(main.fake.win32.openTimers(), 0);
}

// The kinds the toolkit may report: unknown, context, double click, click, middle click, and
// values no toolkit names.
INSTANTIATE_TEST_SUITE_P(Kinds, TrayKindTest, ::testing::Values(0, 1, 2, 3, 4, -1, 0x0205));

TEST_F(TrayAndExitTest, ATrayEventWhileShownStillMinimizesAndRestores) {
  OnTrayEvent(main.world, 3);
  EXPECT_EQ(SysCommands(), (std::vector<SysCommand>{{Handle(), 0xF020}, {Handle(), 0xF120}}));
  EXPECT_EQ(main.fake.win32.now(), kHundredMilliseconds);
}

TEST_F(TrayAndExitTest, ASecondTrayEventDuringTheWaitRestoresInsideTheFirst) {
  main.probe.handler = [&] {
    main.probe.handler = nullptr;
    OnTrayEvent(main.world, 2);
  };
  platform::Event second;
  second.kind = EventKind::TrayEvent;
  second.source = "MainWindow";
  main.fake.toolkit.post(main.window(), second);

  OnTrayEvent(main.world, 3);

  const std::vector<SysCommand> sent = SysCommands();
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0].command, 0xF020);
  EXPECT_EQ(sent[1].command, 0xF020);
  EXPECT_EQ(sent[2].command, 0xF120);
  EXPECT_EQ(sent[3].command, 0xF120);  // the outer restore comes last: the window ends restored
  EXPECT_EQ(main.fake.win32.openTimers(), 0);
}

}  // namespace
}  // namespace velmora::ui
