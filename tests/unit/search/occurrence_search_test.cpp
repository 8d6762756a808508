/*
 * Tests mode 3, where each press looks for the next occurrence of the keyword in documentationText
 * and shows the page it belongs to. The presses are linked by searchCursor: after a forward hit it
 * stands on the separator behind the page shown, after a wrap-around on the occurrence itself, and
 * after a failed search at -1. What a press shows therefore depends on the presses before it and
 * on the order of the pages in the fixture.
 */
#include "search/occurrence_search.h"

#include <gtest/gtest.h>

#include "search/keyword_search.h"
#include "store/page_marks.h"
#include "unit/search/search_world.h"

namespace velmora::search {
namespace {

using testing::Names;
using testing::SearchWorld;

constexpr const char* kTitle = "搜寻结果\r\n\r\n";

class OccurrenceSearchTest : public ::testing::Test {
 protected:
  OccurrenceSearchTest() {
    w.loadPages({{"apiindex", "<html>index of pages</html>"},
                 {"Alpha", "<html>foo bar</html>"},
                 {"Beta", "<html>baz qux LONEWORD and loneword</html>"},
                 {"Gamma", "<html>foo qux foo</html>"},
                 {"Delta", "<html>foo</html>"}});
  }
  // One press of 按钮1 in mode 3; the name in 列表框2 afterwards, or "-" when it is empty.
  std::string Press(const std::string& keyword) {
    w.keywordEdit().setText(keyword);
    w.modeCombo().setCurrent(3);
    StartSearch(w.world);
    const Names items = w.resultList().items();
    return items.empty() ? "-" : items.size() == 1 ? items.front() : "several";
  }
  // Takes the latest report and cuts off the title by its length, so the report must begin with
  // kTitle.
  std::string reportBody() {
    const Names reports = w.reports();
    return reports.empty() ? "" : reports.back().substr(std::string(kTitle).size());
  }
  // The bytes of the documentation at the cursor.
  std::string atCursor(int length) {
    // The cursor counts from 1, hence the - 1. With a cursor of 0 or -1 the start would lie beyond
    // the text and substr would throw, so call this only after a hit.
    return w.world.globals.documentationText.substr(w.world.globals.searchCursor - 1, length);
  }

  SearchWorld w;
};

TEST_F(OccurrenceSearchTest, TheFirstPressShowsThePageOfTheFirstOccurrence) {
  const int focus = w.keywordEdit().focusCount();
  EXPECT_EQ(Press("FOO"), "Alpha");
  EXPECT_EQ(w.reports(), Names{std::string(kTitle) + "Alpha"});
  EXPECT_EQ(w.world.globals.pageHistory, (Names{"apiindex", "Alpha"}));
  // The page holds "foo" in small letters, yet the mark is followed by "FOO": the keyword appears
  // as it was typed.
  EXPECT_NE(w.tempPage().find(std::string(store::kKeywordMarkOpen) + "FOO"), std::string::npos);
  EXPECT_EQ(atCursor(12), store::kPageSeparator);
  EXPECT_EQ(w.searchButton().caption(), "搜");
  EXPECT_EQ(w.searchButton().tag(), "搜");
  EXPECT_FALSE(w.searchButton().disabled());
  EXPECT_FALSE(w.keywordEdit().disabled());
  EXPECT_EQ(w.keywordEdit().focusCount(), focus + 1);
  EXPECT_EQ(w.progress().position(), 0);
}

TEST_F(OccurrenceSearchTest, FurtherPressesGoOnFromTheEndOfThePageShownAndWrapAround) {
  Names shown;
  // The fourth press wraps round and leaves the cursor on Alpha's foo itself. The fifth finds that
  // same foo again and only then moves behind the page.
  for (int press = 0; press < 5; ++press) shown.push_back(Press("foo"));
  // Gamma's second foo is passed over; the wrap-around shows Alpha twice.
  EXPECT_EQ(shown, (Names{"Alpha", "Gamma", "Delta", "Alpha", "Alpha"}));
}

TEST_F(OccurrenceSearchTest, AKeywordOfOnePageIsReachedByAWrapAroundEverySecondPress) {
  // Odd presses find Beta going forward and stop behind it. Nothing follows there, so even presses
  // wrap round to the first LONEWORD, from which the next press starts.
  for (int press = 1; press <= 6; ++press) {
    EXPECT_EQ(Press("loneword"), "Beta") << press;
    if (press % 2 == 0) {
      EXPECT_EQ(atCursor(8), "LONEWORD") << press;  // on the first occurrence itself
    } else {
      EXPECT_EQ(atCursor(12), store::kPageSeparator) << press;
    }
  }
  // The starting entry apiindex plus one entry for each of the six presses.
  EXPECT_EQ(w.world.globals.pageHistory.size(), 7u);
}

TEST_F(OccurrenceSearchTest, AKeywordFoundNowhereKeepsTheResultsBefore) {
  Press("bar");
  const std::size_t history = w.world.globals.pageHistory.size();
  // "Alpha" is left over from the search for "bar"; a failed search does not clear the list.
  EXPECT_EQ(Press("nowhere"), "Alpha");
  EXPECT_EQ(reportBody(), "Sorry! \r\n没有与\"nowhere\"相关的资料。");
  EXPECT_EQ(w.world.globals.searchCursor, -1);
  EXPECT_EQ(w.world.globals.pageHistory.size(), history);
  EXPECT_FALSE(w.searchButton().disabled());
  EXPECT_FALSE(w.keywordEdit().disabled());
  // From -1 the next press, with any keyword, starts at the beginning.
  EXPECT_EQ(Press("foo"), "Alpha");
}

TEST_F(OccurrenceSearchTest, ANewKeywordGoesOnBehindThePageShownLast) {
  EXPECT_EQ(Press("baz"), "Beta");
  // Alpha also holds foo but lies before the cursor, so its turn comes only with the wrap-around
  // two presses later.
  EXPECT_EQ(Press("foo"), "Gamma");
  EXPECT_EQ(Press("foo"), "Delta");
  EXPECT_EQ(Press("foo"), "Alpha");
}

TEST_F(OccurrenceSearchTest, AWrapAroundIntoTheFirstPageNameShowsNothing) {
  EXPECT_EQ(Press("apiindex"), "apiindex");
  const std::size_t reports = w.reports().size();
  const std::size_t history = w.world.globals.pageHistory.size();
  EXPECT_EQ(Press("apiindex"), "-");
  EXPECT_EQ(w.reports().size(), reports);
  EXPECT_EQ(w.world.globals.pageHistory.size(), history);
  EXPECT_EQ(w.searchButton().caption(), "搜");
  EXPECT_FALSE(w.keywordEdit().disabled());
}

TEST_F(OccurrenceSearchTest, APageWhoseHtmlOpensInCapitalsIsCreditedWithItsOwnOccurrences) {
  for (const std::string head : {"<HTML>", "<Html>"}) {
    w.world.globals.documentationText =
        testing::DocumentationOf({{"apiindex", "<html>index of pages</html>"},
                                  {"Alpha", "<html>foo</html>"},
                                  {"Upper", head + "zed</HTML>"}});
    // The cursor belongs to the text just replaced, so it must go back to 0 with each new text.
    w.world.globals.searchCursor = 0;
    // Alpha stands directly before Upper, so a page start missed because of its capitals would
    // credit the hit to Alpha.
    EXPECT_EQ(Press("zed"), "Upper") << head;
    EXPECT_EQ(reportBody(), "Upper") << head;
  }
}

}  // namespace
}  // namespace velmora::search
