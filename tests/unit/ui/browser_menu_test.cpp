// The operations menu over the page: which window gets hooked after a page load, what one
// right-button release opens, and the pages whose browser lacks a level of child windows.
#include "ui/browser_menu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/window_events.h"
#include "main_window_world.h"

namespace velmora::ui {
namespace {

using platform::Handle;
using platform::kWmRButtonUp;

constexpr Handle kFirst = 0x9100;
constexpr Handle kSecond = 0x9200;
constexpr Handle kInput = 0x9300;
constexpr Handle kDesktopWindow = 0x9900;  // a window of another program

class BrowserMenuTest : public ::testing::Test {
 protected:
  BrowserMenuTest() : routes(app::MakeMainWindowEvents(main.world)) {}

  Handle browser() const { return main.world.main.browser->handle(); }

  // The browser's child windows as they stand once a page is shown.
  void NestInputWindow() {
    main.fake.win32.setChildren(browser(), {kFirst});
    main.fake.win32.setChildren(kFirst, {kSecond});
    main.fake.win32.setChildren(kSecond, {kInput});
  }

  void RaisePageLoaded() {
    platform::Event event;
    event.kind = platform::EventKind::PageLoaded;
    event.source = "超文本浏览框1";
    routes->onEvent(main.window(), event);
  }

  int RightButtonUp(Handle window) { return main.fake.win32.deliver(window, kWmRButtonUp, 0, 0); }

  int HookCalls() const {
    int count = 0;
    for (const auto& call : main.fake.win32.calls())
      count += call.function == "hookRightButtonRelease";
    return count;
  }

  const std::vector<fake::MenuPopup>& Popups() const { return main.fake.toolkit.menuPopups(); }

  testing::MainWindowWorld main;
  std::unique_ptr<platform::EventSink> routes;
};

TEST_F(BrowserMenuTest, BeforeAnyPageLoadARightClickOpensNothing) {
  NestInputWindow();
  EXPECT_EQ(RightButtonUp(kInput), 0);
  EXPECT_TRUE(Popups().empty());
  EXPECT_EQ(main.world.globals.popupMenu, nullptr);
  EXPECT_EQ(main.world.globals.popupOwner, nullptr);
}

TEST_F(BrowserMenuTest, APageLoadHooksTheRightButtonReleaseThreeFirstChildrenDown) {
  NestInputWindow();
  main.fake.win32.setChildren(kFirst, {kSecond, 0x9201});  // only the first child counts
  RaisePageLoaded();

  std::vector<std::vector<std::int64_t>> finds;
  for (const auto& call : main.fake.win32.calls()) {
    if (call.function == "FindWindowExA") finds.push_back(call.args);
  }
  const std::vector<std::vector<std::int64_t>> expected = {
      {static_cast<std::int64_t>(browser()), 0, 0, 0},
      {kFirst, 0, 0, 0},
      {kSecond, 0, 0, 0},
  };
  EXPECT_EQ(finds, expected);
  EXPECT_TRUE(main.fake.win32.hooked(kInput));
  EXPECT_EQ(HookCalls(), 1);
  EXPECT_EQ(main.world.globals.popupMenu, main.world.main.operationsMenu);
  EXPECT_EQ(main.world.globals.popupOwner, main.world.main.window);

  EXPECT_EQ(RightButtonUp(kInput), 0);
  ASSERT_EQ(Popups().size(), 1u);
  EXPECT_EQ(Popups()[0].menu, "操作");
  EXPECT_EQ(Popups()[0].owner, "MainWindow");
}

TEST_F(BrowserMenuTest, OnlyTheReleaseOfTheRightButtonOpensTheMenu) {
  NestInputWindow();
  RaisePageLoaded();
  // Right button down, the context-menu key or Shift+F10, and a left button release.
  for (std::uint32_t message : {0x0204u, 0x007Bu, 0x0202u}) {
    main.fake.win32.deliver(kInput, message, 0, 0);
  }
  EXPECT_TRUE(Popups().empty());
  // The menu opens at the pointer, wherever over the page the button was released.
  main.fake.win32.deliver(kInput, kWmRButtonUp, 0, (300 << 16) | 5);
  EXPECT_EQ(Popups().size(), 1u);
}

TEST_F(BrowserMenuTest, AfterSeveralPageLoadsOneRightClickOpensOneMenu) {
  NestInputWindow();
  for (int load = 0; load < 4; ++load) RaisePageLoaded();
  RightButtonUp(kInput);
  EXPECT_EQ(Popups().size(), 1u);
}

TEST_F(BrowserMenuTest, APageLoadHooksWhateverWindowIsThenThreeLevelsDown) {
  NestInputWindow();
  RaisePageLoaded();
  // The browser replaced the window that takes the page's input.
  constexpr Handle kNewInput = 0x9301;
  main.fake.win32.setChildren(kSecond, {kNewInput});
  RaisePageLoaded();
  RightButtonUp(kNewInput);
  EXPECT_EQ(Popups().size(), 1u);
}

TEST_F(BrowserMenuTest, APageLoadResetsTheProgressBarAndLeavesItsMaximum) {
  main.world.main.progressBar->setMaximum(250);
  main.world.main.progressBar->setPosition(60);
  RaisePageLoaded();  // even a browser without its child windows
  EXPECT_EQ(main.progressBar().position(), 0);
  EXPECT_EQ(main.progressBar().maximum(), 250);
}

TEST_F(BrowserMenuTest, NoMenuOnceItsWindowIsGone) {
  NestInputWindow();
  RaisePageLoaded();
  main.window().destroy();
  EXPECT_EQ(RightButtonUp(kInput), 0);
  EXPECT_TRUE(Popups().empty());
}

// Which of the three levels has no child window.
struct MissingLevelCase {
  const char* name;
  int levels;  // how many levels below the browser exist
};

class MissingLevelTest : public BrowserMenuTest,
                         public ::testing::WithParamInterface<MissingLevelCase> {};

TEST_P(MissingLevelTest, NothingIsHookedAndNoWindowOutsideTheBrowser) {
  // Asked for the children of no window, Win32 walks the top-level windows of the desktop.
  main.fake.win32.setChildren(0, {kDesktopWindow});
  main.fake.win32.setChildren(kDesktopWindow, {kDesktopWindow + 1});
  main.fake.win32.setChildren(kDesktopWindow + 1, {kDesktopWindow + 2});
  const std::vector<Handle> chain = {browser(), kFirst, kSecond, kInput};
  for (int level = 0; level < GetParam().levels; ++level) {
    main.fake.win32.setChildren(chain[level], {chain[level + 1]});
  }
  main.world.main.progressBar->setPosition(40);

  RaisePageLoaded();

  EXPECT_EQ(HookCalls(), 0);
  for (const auto& call : main.fake.win32.calls()) {
    if (call.function == "FindWindowExA") {
      EXPECT_NE(call.args[0], 0) << "walked the desktop";
    }
  }
  EXPECT_EQ(main.world.globals.popupOwner, main.world.main.window);
  EXPECT_EQ(main.progressBar().position(), 0);
  for (Handle window : {kDesktopWindow, kDesktopWindow + 1, kDesktopWindow + 2}) {
    RightButtonUp(window);
  }
  EXPECT_TRUE(Popups().empty());
}

INSTANTIATE_TEST_SUITE_P(Levels, MissingLevelTest,
                         ::testing::Values(MissingLevelCase{"NoChildAtAll", 0},
                                           MissingLevelCase{"NoGrandchild", 1},
                                           MissingLevelCase{"NoThirdLevel", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BrowserMenuTest, ABrowserWithoutAWindowHooksNothing) {
  main.fake.win32.setChildren(0, {kDesktopWindow});
  main.fake.win32.setChildren(kDesktopWindow, {kDesktopWindow + 1});
  main.fake.win32.setChildren(kDesktopWindow + 1, {kDesktopWindow + 2});
  HookBrowserRightClick(main.world, 0, *main.world.main.window, *main.world.main.operationsMenu);
  EXPECT_EQ(HookCalls(), 0);
  EXPECT_TRUE(main.fake.win32.calls().empty());
}

}  // namespace
}  // namespace velmora::ui
