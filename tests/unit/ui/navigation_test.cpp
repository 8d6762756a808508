/*
 * Drives the navigation handlers of the documentation viewer against an in-memory world and checks
 * which page is shown, what the page history records and where the position stands. The handlers
 * are called directly, without event wiring, so a browser navigation takes two steps: the fake
 * browser is given the address, then OnBrowserNavigate reads it from the world. Links are expected
 * to append to the history and move the position to its end, while back and forward move the
 * position alone.
 */
#include "ui/navigation.h"

#include <gtest/gtest.h>

#include "unit/store/loaded_world.h"

namespace velmora::ui {
namespace {

using testing::DocumentationOf;
using testing::LoadedWorld;
using History = std::vector<std::string>;

class NavigationTest : public ::testing::Test {
 protected:
  NavigationTest() {
    w.world.globals.documentationText =
        DocumentationOf({{"apiindex", "<html>index</html>"},
                         {"ctr_msg1", "<html>controls</html>"},
                         {"api_net1", "<html>network</html>"},
                         {"GetWindowText", "<html>text</html>"},
                         {"GetWindowTextLength", "<html>length</html>"}});
    // The state right after start-up.
    w.world.globals.pageHistory = {"apiindex", "apiindex"};
    // The position counts from 1, so 2 stands on the last of the two entries.
    w.world.globals.historyPosition = 2;
  }
  // A navigation the browser reports after the user followed a link to `address`.
  void Navigate(const std::string& address) {
    // The address has to be in place before the handler runs, because the handler is passed
    // nothing but the world.
    w.browser().userNavigates(address);
    OnBrowserNavigate(w.world);
  }
  const History& history() { return w.world.globals.pageHistory; }
  int position() { return w.world.globals.historyPosition; }

  LoadedWorld w;
};

// Each of the three calls appends, even where the page repeats the one before it, so two entries
// grow to five and the position follows to 5.
TEST_F(NavigationTest, CategoryLinksAndBackToIndexShowAndRecord) {
  OnCategoryLinkClicked(w.world, "api_net1");
  EXPECT_EQ(w.tempPage(), "<html>network</html>");
  OnCategoryLinkClicked(w.world, "apiindex");
  OnMenuBackToIndex(w.world);
  EXPECT_EQ(history(), (History{"apiindex", "apiindex", "api_net1", "apiindex", "apiindex"}));
  EXPECT_EQ(position(), 5);
}

TEST_F(NavigationTest, AddressesThatNameAPage) {
  struct Case {
    std::string lastPart;
    std::string shown;  // empty: nothing is shown
  } cases[] = {
      {"ctr_msg1.htm", "ctr_msg1"},
      {"ctr_msg1", "ctr_msg1"},
      {"ctr_msg1.html", ""},
      {"ctr_msg1.htm#top", ""},
      {".htm", ""},
      {"Tem.htm", ""},
      // The link to ctr_msg1 on a page shown after a search for "msg1".
      {"ctr_<B style='color:black;background-color:#ffff66'>msg1</b>.htm", "ctr_msg1"},
      // On GetWindowText's page its own name is marked inside the link to GetWindowTextLength.
      {"<font style='color:red;background-color:#ffff66'>GetWindowText</font>Length.htm",
       "GetWindowTextLength"},
  };
  for (const Case& c : cases) {
    // A fresh world for each case keeps the histories apart; it starts with the single entry
    // "apiindex", which is all that remains when an address is ignored.
    LoadedWorld fresh;
    fresh.world.globals.documentationText = w.world.globals.documentationText;
    fresh.browser().userNavigates("C:\\Temp\\" + c.lastPart);
    OnBrowserNavigate(fresh.world);
    if (c.shown.empty()) {
      EXPECT_EQ(fresh.world.globals.pageHistory, History{"apiindex"}) << c.lastPart;
      EXPECT_TRUE(fresh.fake.files.writes().empty()) << c.lastPart;
    } else {
      EXPECT_EQ(fresh.world.globals.pageHistory, (History{"apiindex", c.shown})) << c.lastPart;
    }
  }
}

// Compare ".htm" above, which is ignored: here something stands before the extension until the
// marks are deleted, so the empty name is still recorded.
TEST_F(NavigationTest, ATargetOfMarksAloneStillReachesThePageLookup) {
  Navigate("C:\\Temp\\<B style='color:black;background-color:#ffff66'></b>.htm");
  EXPECT_EQ(history(), (History{"apiindex", "apiindex", ""}));
}

TEST_F(NavigationTest, AnAddressWithoutABackslashIsIgnored) {
  Navigate("ctr_msg1.htm");
  EXPECT_EQ(history(), (History{"apiindex", "apiindex"}));
}

// From 2, back goes to 1 and then stays there; forward goes to 2 and stays.
TEST_F(NavigationTest, StepsStayOnTheEndsAndRecordNothing) {
  OnMenuBack(w.world);
  EXPECT_EQ(position(), 1);
  EXPECT_EQ(w.tempPage(), "<html>index</html>");
  OnMenuBack(w.world);
  EXPECT_EQ(position(), 1);
  OnMenuForward(w.world);
  OnMenuForward(w.world);
  EXPECT_EQ(position(), 2);
  EXPECT_EQ(history(), (History{"apiindex", "apiindex"}));
}

// Two links bring the position to 4, so the step back lands on 3, the third entry, ctr_msg1.
TEST_F(NavigationTest, PageLinksWithTheDirectionWordsStep) {
  OnCategoryLinkClicked(w.world, "ctr_msg1");
  OnCategoryLinkClicked(w.world, "api_net1");
  Navigate("C:\\Temp\\后退.htm");
  EXPECT_EQ(position(), 3);
  EXPECT_EQ(w.tempPage(), "<html>controls</html>");
  Navigate("C:\\Temp\\前进后退.htm");  // both words: forward wins
  EXPECT_EQ(position(), 4);
  EXPECT_EQ(history(), (History{"apiindex", "apiindex", "ctr_msg1", "api_net1"}));
}

// Only the part after the folder may name a step. The second address shows it: if the folder's
// words counted, the link would step instead of being recorded.
TEST_F(NavigationTest, TheTemporaryFoldersOwnWordsAreNoStep) {
  w.fake.folders.temporary = "C:\\前进\\后退\\";
  Navigate("C:\\前进\\后退\\Tem.htm");
  EXPECT_EQ(history(), (History{"apiindex", "apiindex"}));
  EXPECT_EQ(position(), 2);
  EXPECT_TRUE(w.fake.files.writes().empty());

  Navigate("C:\\前进\\后退\\ctr_msg1.htm");
  EXPECT_EQ(history(), (History{"apiindex", "apiindex", "ctr_msg1"}));
}

TEST_F(NavigationTest, OnlyThePageFileItselfIsNoLinkAndMarkHalvesGoInAnyCase) {
  // The page file is told by its name with its case; the halves of the keyword mark are deleted
  // whatever the case of their letters.
  const struct Case {
    const char* lastPart;
    const char* recorded;
  } cases[] = {
      {"TEM.HTM", "TEM.HTM"},
      {"tem.htm", "tem"},
      {"ctr_<b style='color:black;background-color:#ffff66'>msg1</B>.htm", "ctr_msg1"},
      {"ctr_<B STYLE='COLOR:BLACK;BACKGROUND-COLOR:#FFFF66'>msg1</b>.htm", "ctr_msg1"},
  };
  // One world serves all the cases, so the expected history grows by one entry per address.
  // "TEM.HTM" keeps its ending because only a lower-case ".htm" is cut off.
  History expected = history();
  for (const Case& c : cases) {
    Navigate(std::string("C:\\Temp\\") + c.lastPart);
    expected.push_back(c.recorded);
    EXPECT_EQ(history(), expected) << c.lastPart;
  }
}

}  // namespace
}  // namespace velmora::ui
