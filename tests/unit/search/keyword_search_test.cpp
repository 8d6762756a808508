/*
 * Presses 按钮1 through StartSearch and compares the search controls with three expected looks. A
 * press in modes -1 to 2 stores the keyword, sets the button to 冲断 and starts a worker, which
 * fills the result list and writes the report. A press during the search sets the tag back to 搜,
 * which the worker takes as the request to stop. The worker is held until runHeld, so the state
 * between press and search can be checked on one thread.
 */
#include "search/keyword_search.h"

#include <gtest/gtest.h>

#include "store/page_marks.h"
#include "unit/search/search_pages.h"

namespace velmora::search {
namespace {

using testing::FunctionPage;
using testing::Names;
using testing::ReportOf;
using testing::SearchWorld;

class KeywordSearchTest : public ::testing::Test {
 protected:
  KeywordSearchTest() {
    w.loadPages({FunctionPage("Beep", "makes a beep now", "dwFreq"),
                 FunctionPage("MessageBeep", "plays a sound", "uType"),
                 FunctionPage("GetTickCount", "milliseconds since start", "none")});
    // Without the hold a press would start a real thread, and the looks checked right after it
    // would depend on timing.
    w.threads.hold = true;
  }
  void Press(const std::string& keyword, int mode) {
    w.keywordEdit().setText(keyword);
    w.modeCombo().setCurrent(mode);
    StartSearch(w.world);
  }
  // What the user sees of the search controls.
  struct Look {
    std::string tag;
    std::string caption;
    bool buttonDisabled;
    bool editDisabled;
    bool running;
    bool operator==(const Look&) const = default;
  };
  Look look() {
    return {w.searchButton().tag(), w.searchButton().caption(), w.searchButton().disabled(),
            w.keywordEdit().disabled(), w.world.searchWorkerRunning.load()};
  }
  const Look idle{"搜", "搜", false, false, false};
  const Look searching{"冲断", "冲断", false, true, true};
  // Tag and caption equal those of idle; the disabled edit box and the running flag tell the two
  // apart.
  const Look stopRequested{"搜", "搜", false, true, true};

  SearchWorld w;
};

TEST_F(KeywordSearchTest, AKeywordOfSpacesOnlyDoesNothing) {
  w.world.globals.searchKeyword = "old";
  w.progress().setPosition(37);
  // The count of recorded positions also reveals a reset to 0 that a later write would hide.
  const std::size_t positions = w.progress().positions().size();
  Press("   ", 0);
  EXPECT_EQ(look(), idle);
  EXPECT_EQ(w.progress().positions().size(), positions);
  EXPECT_EQ(w.world.globals.searchKeyword, "old");
  EXPECT_EQ(w.threads.started, 0);
}

TEST_F(KeywordSearchTest, APressStartsTheWorkerWithTheKeywordAsTyped) {
  w.progress().setPosition(37);
  Press(" beep ", 0);
  EXPECT_EQ(look(), searching);
  EXPECT_EQ(w.world.globals.searchKeyword, " beep ");
  EXPECT_EQ(w.progress().position(), 0);
  ASSERT_EQ(w.threads.heldCount(), 1);

  w.threads.runHeld();
  EXPECT_EQ(look(), idle);
  EXPECT_EQ(w.resultList().items(), Names{"Beep"});  // only "a beep now" holds the spaces
  EXPECT_EQ(w.reports(), Names{ReportOf({"Beep"})});
}

TEST_F(KeywordSearchTest, EnterPressesTheButtonAndOtherKeysDoNothing) {
  w.keywordEdit().setText("beep");
  w.modeCombo().setCurrent(0);
  OnKeywordKeyPressed(w.world, 'A');
  // 10 is the line feed; the carriage return, 13, is the key that counts.
  OnKeywordKeyPressed(w.world, 10);
  EXPECT_EQ(look(), idle);
  OnKeywordKeyPressed(w.world, 13);
  EXPECT_EQ(look(), searching);
  EXPECT_EQ(w.threads.started, 1);
}

TEST_F(KeywordSearchTest, WithoutAModeTheWorkerSearchesBothParts) {
  // "uType" stands in the parameter part, so a search of the description alone would miss it.
  Press("utype", -1);
  w.threads.runHeld();
  EXPECT_EQ(w.resultList().items(), Names{"MessageBeep"});
}

TEST_F(KeywordSearchTest, ASecondPressAsksTheWorkerToStopAndAThirdIsIgnoredUntilItEnds) {
  Press("beep", 2);
  Press("beep", 2);
  EXPECT_EQ(look(), stopRequested);
  // A value no press typed shows whether the third press gets as far as storing its keyword.
  w.world.globals.searchKeyword = "unchanged";
  const std::size_t positions = w.progress().positions().size();
  Press("beep", 2);
  EXPECT_EQ(look(), stopRequested);
  EXPECT_EQ(w.world.globals.searchKeyword, "unchanged");
  EXPECT_EQ(w.progress().positions().size(), positions);
  EXPECT_EQ(w.threads.started, 1);

  // The worker sees the request after its first item.
  w.threads.runHeld();
  EXPECT_EQ(look(), idle);
  EXPECT_EQ(w.resultList().items(), Names{"Beep"});
  EXPECT_EQ(w.reports(), Names{ReportOf({"Beep"}, false, "用户冲断\r\n")});
  // The stop press reset the bar before the worker ran, so the 1 comes from the worker's single
  // item.
  EXPECT_EQ(w.progress().position(), 1);

  Press("beep", 2);
  EXPECT_EQ(look(), searching);
  EXPECT_EQ(w.threads.started, 2);
}

TEST_F(KeywordSearchTest, AWorkerThatCannotStartLeavesTheNextPressesUsable) {
  // With the hold off, the start reaches the fake threads, which are told to refuse it.
  w.threads.hold = false;
  w.fake.threads.failStarts = true;
  Press("beep", 2);
  // The controls stay as the press left them; the next press turns the button back ...
  EXPECT_EQ(look(), (Look{"冲断", "冲断", false, true, false}));
  // The tag still reads 冲断, so this press counts as a stop request. No worker is there to enable
  // the edit box again; that happens when the next search ends.
  Press("beep", 2);
  EXPECT_EQ(look(), (Look{"搜", "搜", false, true, false}));
  // ... and the press after it searches again.
  w.fake.threads.failStarts = false;
  w.threads.hold = true;
  Press("beep", 2);
  EXPECT_EQ(look(), searching);
  w.threads.runHeld();
  EXPECT_EQ(look(), idle);
}

TEST_F(KeywordSearchTest, TheOccurrenceModeRunsWithinThePressAndEndsIdle) {
  const int focus = w.keywordEdit().focusCount();
  Press("sound", 3);
  EXPECT_EQ(look(), idle);
  // Mode 3 searches inside StartSearch itself, so there is nothing to hold or run here.
  EXPECT_EQ(w.threads.started, 0);
  EXPECT_EQ(w.keywordEdit().focusCount(), focus + 1);
  EXPECT_EQ(w.progress().position(), 0);
  EXPECT_EQ(w.world.globals.pageHistory, (Names{"apiindex", "MessageBeep"}));
}

TEST_F(KeywordSearchTest, AChosenResultIsShownMarkedAndRecordedEachTime) {
  Press("sound", 2);
  w.threads.runHeld();
  w.resultList().userSelects(0);
  OnResultItemSelected(w.world);
  // Choosing the same result twice adds two history entries; repeats are not merged.
  OnResultItemSelected(w.world);
  EXPECT_EQ(w.world.globals.pageHistory, (Names{"apiindex", "MessageBeep", "MessageBeep"}));
  EXPECT_NE(w.tempPage().find(std::string(store::kKeywordMarkOpen) + "sound"), std::string::npos);
}

}  // namespace
}  // namespace velmora::search
