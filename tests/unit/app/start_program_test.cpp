// The start routine against the in-memory platform: what the program looks like once MainWindow
// has been created, and the exit clean-up that runs once however the program ends.
#include "app/start_program.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/globals_lifecycle.h"
#include "app/main_window_created.h"
#include "fake/fake_platform.h"
#include "store/page_history.h"

namespace velmora::app {
namespace {

using Names = std::vector<std::string>;
using platform::LoadMode;

// GoogleTest builds a new fixture for each test, so the fake platform and the world carry nothing
// over from one test to the next.
class StartProgramTest : public ::testing::Test {
 protected:
  // Runs the program; `duringLoop` looks at it (or ends it) from inside the message loop.
  void Run(std::function<void()> duringLoop) {
    fake.toolkit.setMessageLoop([duringLoop] {
      duringLoop();
      return 0;
    });
    // StartProgram does not return here: ending the program on the fake toolkit throws
    // ProgramEnded. Catching it lets a test go on to check what the exit clean-up left behind.
    EXPECT_THROW(StartProgram(world), fake::ProgramEnded);
  }

  // `fake` has to stay above `world`, because members are initialized in declaration order and
  // `world` is built from `fake.platform`.
  fake::FakePlatform fake;
  World world{fake.platform, {}};
};

// Calls InitGlobals alone, without Run, to catch the state before any window exists. Position 0
// goes with the single empty entry; creating the main window turns this into "apiindex" at
// position 1.
TEST_F(StartProgramTest, BeforeMainWindowIsCreatedTheHistoryHoldsOneEmptyEntry) {
  InitGlobals(world.globals);
  EXPECT_EQ(world.globals.pageHistory, Names{""});
  EXPECT_EQ(world.globals.historyPosition, 0);
  EXPECT_TRUE(world.globals.documentationText.empty());
  EXPECT_TRUE(world.globals.searchKeyword.empty());
}

// The checks sit inside the loop because the clean-up has emptied the history by the time Run
// returns. The temporary folder must be set before Run, since the page address is built from it:
// "D:\tmp\velmora\" plus "Tem.htm", with the separator coming from the folder itself.
TEST_F(StartProgramTest, MainWindowCreatedSeedsTheHistoryAndPointsTheBrowserAtTheTempPage) {
  fake.folders.temporary = "D:\\tmp\\velmora\\";
  Run([this] {
    EXPECT_EQ(world.globals.pageHistory, Names{"apiindex"});
    EXPECT_EQ(world.globals.historyPosition, 1);
    auto* browser = fake.toolkit.control<fake::FakeBrowser>("MainWindow", "超文本浏览框1");
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->addressSets(), Names{"D:\\tmp\\velmora\\Tem.htm"});
    EXPECT_TRUE(browser->reloads().empty());
  });
}

// The order of the loads matters as well as their modes: the main window comes first as the start
// window, then the splash window on top of it. The size is asserted first so that the two indexed
// reads stay in range.
TEST_F(StartProgramTest, TheSplashWindowIsLoadedModelessWhileMainWindowStaysHidden) {
  Run([this] {
    const std::vector<fake::LoadedWindow>& loads = fake.toolkit.loads();
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[0].name, "MainWindow");
    EXPECT_EQ(loads[0].mode, LoadMode::StartWindow);
    EXPECT_EQ(loads[1].name, "SplashWindow");
    EXPECT_EQ(loads[1].mode, LoadMode::Modeless);

    EXPECT_TRUE(world.main.window->exists());
    EXPECT_FALSE(world.main.window->visible());
    EXPECT_TRUE(world.splash.window->visible());
    EXPECT_EQ(world.splash.loadTimer->period(), 300);
    EXPECT_EQ(world.splash.closeTimer->period(), 0);
    EXPECT_EQ(world.splash.statusLabel->caption(), "");
  });
}

TEST_F(StartProgramTest, TheWorldKnowsEveryControlOfBothWindows) {
  Run([this] {
    const MainWindowControls& main = world.main;
    // Pointers to void let controls of different types share one list. A failure prints the index,
    // so 0 means the main window and 19 the splash window.
    const std::vector<const void*> controls = {main.window,
                                               main.browser,
                                               main.tabs,
                                               main.searchButton,
                                               main.copyButton,
                                               main.exitButton,
                                               main.hideButton,
                                               main.progressBar,
                                               main.balloonTip,
                                               main.categoryBox,
                                               main.indexList,
                                               main.resultList,
                                               main.filterLabel,
                                               main.keywordLabel,
                                               main.modeLabel,
                                               main.filterEdit,
                                               main.keywordEdit,
                                               main.modeCombo,
                                               main.operationsMenu,
                                               world.splash.window,
                                               world.splash.statusLabel,
                                               world.splash.loadTimer,
                                               world.splash.closeTimer};
    for (std::size_t i = 0; i < controls.size(); ++i) EXPECT_NE(controls[i], nullptr) << i;
  });
}

// Both texts are filled inside the loop so that the clean-up has something to empty; otherwise the
// last two checks would pass without it.
TEST_F(StartProgramTest, WhenTheLoopReturnsTheProgramEndsAndReleasesTheGlobalsOnce) {
  Run([this] {
    world.globals.documentationText = "doc";
    world.globals.searchKeyword = "kw";
  });
  EXPECT_EQ(fake.toolkit.messageLoopRuns(), 1);
  EXPECT_EQ(fake.toolkit.endProgramCalls(), 1);
  EXPECT_EQ(fake.toolkit.exitStatus(), platform::ExitStatus::Success);
  EXPECT_EQ(fake.toolkit.exitRoutineRuns(), 1);
  EXPECT_TRUE(world.globals.pageHistory.empty());
  EXPECT_TRUE(world.globals.documentationText.empty());
  EXPECT_TRUE(world.globals.searchKeyword.empty());
}

// Here the exception leaves the loop before it can return, so the count of one end call shows that
// StartProgram does not end the program a second time on the way out.
TEST_F(StartProgramTest, AProgramEndedFromAHandlerRunsTheExitRoutineOnlyOnce) {
  Run([this] {
    // As an exit command does: a handler inside the loop ends the program.
    fake.toolkit.endProgram(platform::ExitStatus::Success);
  });
  EXPECT_EQ(fake.toolkit.endProgramCalls(), 1);
  EXPECT_EQ(fake.toolkit.exitRoutineRuns(), 1);

  // A further end call still throws, but the exit routine has already run and is not run again.
  EXPECT_THROW(fake.toolkit.endProgram(platform::ExitStatus::Success), fake::ProgramEnded);
  EXPECT_EQ(fake.toolkit.exitRoutineRuns(), 1);
}

// The worker waits until the button's tag becomes "搜", which only the shutdown can bring about
// here. It then reads the size of the documentation and clears its running flag. The test passes
// only if the texts are released after that: 17 bytes seen means the order held, 0 would mean the
// text went first.
TEST_F(StartProgramTest, TheEndStopsARunningSearchBeforeTheDocumentationGoesAway) {
  std::atomic<std::size_t> seenAtItsEnd{0};
  Run([this, &seenAtItsEnd] {
    world.globals.documentationText = "the documentation";
    world.main.searchButton->setTag("冲断");
    world.searchWorkerRunning = true;
    fake.threads.startThread([this, &seenAtItsEnd] {
      while (world.main.searchButton->tag() != "搜") std::this_thread::yield();
      // The size is stored before the flag is cleared, because from that moment the shutdown is
      // free to empty the text.
      seenAtItsEnd = world.globals.documentationText.size();
      world.searchWorkerRunning = false;
    });
  });
  EXPECT_EQ(seenAtItsEnd.load(), std::string("the documentation").size());
  EXPECT_TRUE(world.globals.documentationText.empty());
}

// Empty names are recorded on both sides of a real one, so the release must cope with blank
// entries anywhere in the list.
TEST(ReleaseGlobalsTest, FreesTheHistoryWithItsEmptyEntriesAndBothTexts) {
  Globals globals;
  store::CreatePageHistory(globals);
  store::SeedPageHistory(globals);
  store::RecordPage(globals, "");
  store::RecordPage(globals, "menu1");
  store::RecordPage(globals, "");
  globals.documentationText = std::string(4096, 'd');
  globals.searchKeyword = "窗口";

  ReleaseGlobals(globals);

  EXPECT_TRUE(globals.pageHistory.empty());
  // Clearing a vector keeps its storage, so a capacity of 0 demands that the memory itself is
  // given up.
  EXPECT_EQ(globals.pageHistory.capacity(), 0u);
  EXPECT_TRUE(globals.documentationText.empty());
  EXPECT_TRUE(globals.searchKeyword.empty());
}

}  // namespace
}  // namespace velmora::app
