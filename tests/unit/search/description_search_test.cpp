#include "search/description_search.h"

#include <gtest/gtest.h>

#include <ctime>
#include <latch>
#include <memory>
#include <thread>
#include <vector>

#include "search/keyword_search.h"
#include "unit/search/gated_button.h"
#include "unit/search/search_pages.h"

namespace velmora::search {
namespace {

using testing::FunctionPage;
using testing::GatedButton;
using testing::Names;
using testing::Page;
using testing::ReportOf;
using testing::SearchWorld;

Names Numbered(const std::string& stem, int count) {
  Names names;
  for (int i = 1; i <= count; ++i) names.push_back(stem + std::to_string(100 + i));
  return names;
}

std::vector<Page> BeepPages(const Names& names) {
  std::vector<Page> pages;
  for (const std::string& name : names) pages.push_back(FunctionPage(name, "a beep", "none"));
  return pages;
}

class DescriptionSearchTest : public ::testing::Test {
 protected:
  // Presses 按钮1 with the worker held, then lets it run to its end on this thread. With
  // `stopAfter` the user presses 按钮1 again just before the worker looks at the tag after that
  // item.
  void Search(const std::string& keyword, int mode, int stopAfter = 0) {
    w.threads.hold = true;
    w.keywordEdit().setText(keyword);
    w.modeCombo().setCurrent(mode);
    StartSearch(w.world);
    w.world.main.searchButton = &w.searchButton();
    if (stopAfter > 0) {
      gate = std::make_unique<GatedButton>(w.searchButton(), stopAfter,
                                           [this] { StartSearch(w.world); });
      w.world.main.searchButton = gate.get();
    }
    w.threads.runHeld();
  }
  void ExpectIdle() {
    EXPECT_EQ(w.searchButton().tag(), "搜");
    EXPECT_EQ(w.searchButton().caption(), "搜");
    EXPECT_FALSE(w.keywordEdit().disabled());
    EXPECT_FALSE(w.world.searchWorkerRunning.load());
  }

  SearchWorld w;
  std::unique_ptr<GatedButton> gate;
};

TEST_F(DescriptionSearchTest, EachModeSearchesItsPartOfThePagesWithTheCell) {
  w.loadPages({
      FunctionPage("Alpha", "makes a beep", "dwFreq"),
      FunctionPage("Beta", "opens a window", "beep count"),
      FunctionPage("Zeta", "A LOUD BEEP", "none"),
      // The two parts join without the cell between them.
      {"Omega", "<html>ends with be>参数表</td>ep starts the parameters</html>"},
      {"Gamma", "<html>beep without a parameter table</html>"},
      {"Delta", "<html>beep>参数表</td>beep>参数表</td>beep</html>"},
  });
  struct Case {
    int mode;
    Names hits;
  } cases[] = {
      {0, {"Alpha", "Zeta"}},
      {1, {"Beta"}},
      {2, {"Alpha", "Beta", "Zeta", "Omega"}},
      {-1, {"Alpha", "Beta", "Zeta", "Omega"}},
  };
  for (const Case& c : cases) {
    Search("beep", c.mode);
    EXPECT_EQ(w.resultList().items(), c.hits) << c.mode;
    ExpectIdle();
  }
}

TEST_F(DescriptionSearchTest, TheCellTextItselfIsNoHit) {
  w.loadPages({FunctionPage("Plain", "no table word", "x"),
               FunctionPage("Named", "see the 参数表 below", "x")});
  Search("参数表", 2);
  EXPECT_EQ(w.resultList().items(), Names{"Named"});
}

TEST_F(DescriptionSearchTest, NoHitLeavesTheListEmptyAndReportsNothing) {
  w.loadPages(BeepPages(Numbered("Beep", 4)));
  w.resultList().addItem("from before");
  Search("whistle", 0);
  EXPECT_EQ(w.resultList().items(), Names{});
  EXPECT_TRUE(w.reports().empty());
  EXPECT_EQ(w.progress().maximum(), 4);
  EXPECT_EQ(w.progress().position(), 4);
  ExpectIdle();
}

TEST_F(DescriptionSearchTest, AnEmptyIndexSearchesNothing) {
  Search("beep", 0);
  EXPECT_EQ(w.progress().maximum(), 0);
  EXPECT_TRUE(w.reports().empty());
  ExpectIdle();
}

TEST_F(DescriptionSearchTest, FortyHitsAreAllListedAndTheFirst31Reported) {
  const Names names = Numbered("Beep", 40);
  w.loadPages(BeepPages(names));
  Search("BEEP", 0);
  EXPECT_EQ(w.resultList().items(), names);
  Names newest(names.rend() - 31, names.rend());
  EXPECT_EQ(w.reports(), Names{ReportOf(newest, true)});
}

TEST_F(DescriptionSearchTest, AStopAfterFiveHitsKeepsThemAndSaysSo) {
  const Names names = Numbered("Beep", 9);
  w.loadPages(BeepPages(names));
  Search("beep", 0, 5);
  const Names five(names.begin(), names.begin() + 5);
  EXPECT_EQ(w.resultList().items(), five);
  EXPECT_EQ(w.reports(), Names{ReportOf(Names(five.rbegin(), five.rend()), false, "用户冲断\r\n")});
  // The worker's last position is item 5; the press that asked for the stop wrote 0 after it.
  const std::vector<int> positions = w.progress().positions();
  EXPECT_EQ(std::vector<int>(positions.end() - 2, positions.end()), (std::vector<int>{5, 0}));
  ExpectIdle();
}

TEST_F(DescriptionSearchTest, AStopAtTheLastItemOrWithoutHitsStillSaysSo) {
  w.loadPages({FunctionPage("Quiet", "nothing", "x"), FunctionPage("Beep", "a beep", "x")});
  Search("beep", 0, 2);
  EXPECT_EQ(w.reports(), Names{ReportOf({"Beep"}, false, "用户冲断\r\n")});

  Search("whistle", 0, 1);
  EXPECT_EQ(w.reports().back(), "搜寻结果\r\n\r\n用户冲断\r\n");
  ExpectIdle();
}

// The worker runs on a thread of its own while this thread, as the UI thread would, reads the
// controls it writes and finally presses 按钮1 to stop it at a known item.
TEST_F(DescriptionSearchTest, AWorkerOnItsOwnThreadWhileTheControlsAreRead) {
  const Names names = Numbered("Beep", 300);
  w.loadPages(BeepPages(names));
  // A bound for a worker that never ends, not a measure of its speed.
  const std::time_t deadline = std::time(nullptr) + 60;

  w.keywordEdit().setText("beep");
  w.modeCombo().setCurrent(2);
  StartSearch(w.world);  // a real thread
  int listed = 0;
  while (w.world.searchWorkerRunning.load() && std::time(nullptr) < deadline) {
    const int count = w.resultList().count();
    EXPECT_GE(count, listed);  // the results only grow while the worker runs
    listed = count;
    std::this_thread::yield();
  }
  ASSERT_FALSE(w.world.searchWorkerRunning.load()) << "the worker did not end";
  w.fake.threads.joinAll();
  EXPECT_EQ(w.resultList().items(), names);
  EXPECT_EQ(w.progress().position(), 300);
  ExpectIdle();

  // Now the worker waits after item 120 until this thread has pressed 按钮1.
  std::latch reached(1);
  std::latch pressed(1);
  GatedButton gated(w.searchButton(), 120, [&] {
    reached.count_down();
    pressed.wait();
  });
  w.threads.hold = true;
  StartSearch(w.world);
  w.world.main.searchButton = &gated;
  std::thread worker([this] { w.threads.runHeld(); });
  reached.wait();
  EXPECT_EQ(w.searchButton().caption(), "冲断");
  StartSearch(w.world);
  EXPECT_EQ(w.searchButton().caption(), "搜");
  pressed.count_down();
  worker.join();
  EXPECT_EQ(w.resultList().items(), Names(names.begin(), names.begin() + 120));
  ExpectIdle();
}

}  // namespace
}  // namespace velmora::search
