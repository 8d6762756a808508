/*
 * Types into 编辑框1 and checks which index names OnFilterTextChanged selects. Up to three passes run
 * in turn, for names that equal the text, begin with it or hold it, and the first pass with a hit
 * decides the selection and the report. FindNextInIndex walks the same list on Enter and moves the
 * current item instead. Both share filterCursor, which the third pass leaves behind the last item.
 */
#include "search/quick_filter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "store/page_marks.h"
#include "unit/search/search_world.h"

namespace velmora::search {
namespace {

using testing::Names;
using testing::ReportOf;
using testing::SearchWorld;

constexpr int kEnter = 13;

Names Numbered(const std::string& stem, int count) {
  Names names;
  // Four digits give all names the same length, so none is the beginning of another.
  for (int i = 1; i <= count; ++i) {
    char number[16];
    std::snprintf(number, sizeof number, "%04d", i);
    names.push_back(stem + number);
  }
  return names;
}

class QuickFilterTest : public ::testing::Test {
 protected:
  QuickFilterTest() {
    w.load({"GetWindow", "GetWindowText", "GetWindowTextLength", "SetWindowTextA", "MessageBox"});
  }
  // Setting the text does not start the filter here, so the handler is called by hand afterwards.
  void Type(const std::string& text) {
    w.filterEdit().setText(text);
    OnFilterTextChanged(w.world);
  }
  // 编辑框1 is back with the user: enabled and focused once more than before.
  void ExpectFilterBoxReleased(int focusBefore) {
    // Counting the focus calls catches a missing call as well as a doubled one.
    EXPECT_FALSE(w.filterEdit().disabled());
    EXPECT_EQ(w.filterEdit().focusCount(), focusBefore + 1);
  }

  SearchWorld w;
};

TEST_F(QuickFilterTest, TheNameTypedInAnotherCaseAloneIsSelected) {
  const int focus = w.filterEdit().focusCount();
  Type("getwindowtext");
  // GetWindowTextLength begins with the text but stays unselected.
  EXPECT_EQ(w.selected(), Names{"GetWindowText"});
  EXPECT_EQ(w.reports(), Names{"搜寻结果\r\n\r\nGetWindowText"});
  // The first pass ends at its hit, the second of the five names, and does not set the maximum to
  // the length of the list.
  EXPECT_EQ(w.progress().position(), 2);
  EXPECT_EQ(w.progress().maximum(), 100);
  ExpectFilterBoxReleased(focus);
}

TEST_F(QuickFilterTest, NamesThatBeginWithTheTextAreSelectedAndListedNewestFirst) {
  Type("GETWINDOWT");
  EXPECT_EQ(w.selected(), (Names{"GetWindowText", "GetWindowTextLength"}));
  EXPECT_EQ(w.reports(), Names{ReportOf({"GetWindowTextLength", "GetWindowText"})});
  // Unlike the pass for equal names, this one goes on to the last item after a hit.
  EXPECT_EQ(w.progress().position(), 5);
  EXPECT_EQ(w.world.globals.filterCursor, 0);
}

TEST(QuickFilterReport, ShowsAtMost31NamesAndMarksTheRest) {
  for (int hits : {31, 32, 40}) {
    SearchWorld w;
    Names names = Numbered("Reg", hits);
    // A first name that does not match shifts the hits by one, so a mix-up of hit number and list
    // index would show.
    names.insert(names.begin(), "CloseHandle");
    w.load(names);
    w.filterEdit().setText("reg");
    OnFilterTextChanged(w.world);
    // The limit of 31 holds for the report; the selection takes every hit.
    EXPECT_EQ(static_cast<int>(w.selected().size()), hits);
    // The list keeps the first 31 found, the 31st at the top; later ones only add the mark.
    Names newest(names.begin() + 1, names.begin() + 32);
    std::reverse(newest.begin(), newest.end());
    // With 31 hits the list is complete and carries no mark; 32 and 40 hits show the same 31 names
    // with it.
    EXPECT_EQ(w.reports(), Names{ReportOf(newest, hits > 31)}) << hits;
  }
}

TEST_F(QuickFilterTest, NamesThatHoldTheTextAreSelectedAndEnterThenDoesNothing) {
  const int focus = w.filterEdit().focusCount();
  Type("wtext");
  Type("WindowText");
  EXPECT_EQ(w.selected(), (Names{"GetWindowText", "GetWindowTextLength", "SetWindowTextA"}));
  EXPECT_EQ(w.reports().back(),
            ReportOf({"SetWindowTextA", "GetWindowTextLength", "GetWindowText"}));
  EXPECT_EQ(w.progress().maximum(), 5);
  EXPECT_EQ(w.progress().position(), 5);
  // One past the five items, so an Enter pressed now has nothing left to test.
  EXPECT_EQ(w.world.globals.filterCursor, 6);
  // Two texts were typed and each gives the focus back once; the helper accounts for one of them.
  ExpectFilterBoxReleased(focus + 1);

  // A current item set beforehand would reveal a move by Enter.
  w.indexList().setCurrent(4);
  FindNextInIndex(w.world, kEnter, 0);
  EXPECT_EQ(w.indexList().current(), 4);
  EXPECT_EQ(w.world.globals.filterCursor, 6);
}

TEST_F(QuickFilterTest, ATextFoundNowhereSelectsAndReportsNothing) {
  // A trailing space keeps the text from equalling, beginning or lying inside any name.
  for (const std::string text : {"Zebra", "GetWindowText "}) {
    // "Get" first selects three names, so the empty selection later proves that they were cleared.
    Type("Get");
    const std::size_t reports = w.reports().size();
    const int focus = w.filterEdit().focusCount();
    Type(text);
    EXPECT_EQ(w.selected(), Names{}) << text;
    EXPECT_EQ(w.reports().size(), reports) << text;
    EXPECT_EQ(w.progress().position(), 5);
    EXPECT_EQ(w.progress().maximum(), 5);
    ExpectFilterBoxReleased(focus);
  }
}

TEST_F(QuickFilterTest, AnEmptyTextDeselectsEverythingAndLeavesTheProgressAlone) {
  Type("GetWindowT");
  const std::size_t reports = w.reports().size();
  // The whole sequence of positions is compared, so a reset followed by a return to the old value
  // would be noticed too.
  const std::vector<int> positions = w.progress().positions();
  const int focus = w.filterEdit().focusCount();
  Type("");
  EXPECT_EQ(w.selected(), Names{});
  EXPECT_EQ(w.reports().size(), reports);
  EXPECT_EQ(w.progress().positions(), positions);
  ExpectFilterBoxReleased(focus);
}

TEST(QuickFilterEmptyIndex, TheThirdPassEndsAtOneWithAnEmptyBar) {
  SearchWorld w;
  w.filterEdit().setText("Get");
  OnFilterTextChanged(w.world);
  EXPECT_EQ(w.progress().maximum(), 0);
  // The cursor ends one past the last item here as well: 1 for no items, as it is 6 for five.
  EXPECT_EQ(w.world.globals.filterCursor, 1);
  EXPECT_TRUE(w.reports().empty());
  EXPECT_FALSE(w.filterEdit().disabled());
}

TEST_F(QuickFilterTest, EnterWalksOnThroughTheNamesThatHoldTheText) {
  w.filterEdit().setText("windowtext");
  std::vector<int> currents;
  // The first press passes over GetWindow and stops at index 1. The fourth tests MessageBox, finds
  // no match and leaves the current item at 3.
  for (int press = 0; press < 4; ++press) {
    FindNextInIndex(w.world, kEnter, 0);
    currents.push_back(w.indexList().current());
  }
  // After SetWindowTextA nothing further holds the text; the last test was the last item.
  EXPECT_EQ(currents, (std::vector<int>{1, 2, 3, 3}));
  // Five items were tested, so the walk stops at 5, while the third filter pass would end at 6.
  EXPECT_EQ(w.world.globals.filterCursor, 5);
  EXPECT_EQ(w.selected(), Names{});
  EXPECT_TRUE(w.reports().empty());
}

TEST_F(QuickFilterTest, KeysOtherThanEnterDoNothing) {
  w.filterEdit().setText("Message");
  FindNextInIndex(w.world, 'M', 0);
  // The 13 in the last argument must not count as Enter; the key is the argument before it.
  FindNextInIndex(w.world, 10, 13);
  EXPECT_EQ(w.indexList().current(), -1);
  EXPECT_EQ(w.world.globals.filterCursor, 0);
}

TEST(QuickFilterChoice, ChoosingANameShowsItsPageUnmarkedAndRecordsIt) {
  SearchWorld w;
  w.loadPages({{"GetWindow", "<html>window</html>"}, {"MessageBox", "<html>box text</html>"}});
  // The page holds this word, so a mark would appear if choosing from the index used the search
  // keyword as choosing a search result does.
  w.world.globals.searchKeyword = "text";
  w.indexList().userSelects(1);
  OnIndexItemSelected(w.world);
  EXPECT_EQ(w.world.globals.pageHistory, (Names{"apiindex", "MessageBox"}));
  EXPECT_EQ(w.tempPage().find(store::kKeywordMarkOpen), std::string::npos);
  EXPECT_NE(w.tempPage().find("box text"), std::string::npos);
}

TEST_F(QuickFilterTest, EachTextLeavesOnlyItsOwnSelection) {
  // Every pass starts from a clear list, whichever pass decided the text before.
  const struct Case {
    const char* before;
    const char* text;
    Names selected;
  } cases[] = {
      {"GetWindowT", "messagebox", {"MessageBox"}},  // beginning, then equal
      {"messagebox", "Set", {"SetWindowTextA"}},     // equal, then beginning
      {"Get", "box", {"MessageBox"}},                // beginning, then inside
      {"box", "getwindow", {"GetWindow"}},           // inside, then equal
  };
  // In each row the two texts select different names, so a leftover would show: after "Get" has
  // selected three, "box" must leave MessageBox alone.
  for (const Case& c : cases) {
    Type(c.before);
    Type(c.text);
    EXPECT_EQ(w.selected(), c.selected) << c.before << " then " << c.text;
  }
}

}  // namespace
}  // namespace velmora::search
