/*
 * Checks the way of one page from the documentation text through rendering and the temporary page
 * file into the browser. The fixture tests fill the documentation, call ShowPage and read the
 * effects back from the fakes: file writes, address, reloads, progress, history and message boxes.
 * RenderPage and MarkKeyword are also called directly, and ShowPage must write exactly what they
 * give. The failure tests show that history and reload come after the writes, so a page that
 * cannot be written leaves both untouched.
 */
#include "store/page_renderer.h"

#include <gtest/gtest.h>

#include "store/page_rendering.h"

#include "unit/store/loaded_world.h"

namespace velmora::store {
namespace {

using testing::DocumentationOf;
using testing::LoadedWorld;

const std::string kTempPage = "C:\\Temp\\Tem.htm";

// Built from the renderer's own constants, so the expectations follow the marks when their markup
// changes.
std::string Marked(const std::string& name) {
  return std::string(kNameMarkOpen) + name + std::string(kNameMarkClose);
}
std::string KeywordMarked(const std::string& keyword) {
  return std::string(kKeywordMarkOpen) + keyword + std::string(kKeywordMarkClose);
}

class ShowPageTest : public ::testing::Test {
 protected:
  // Replaces the whole documentation text, so in a loop each call leaves just the pages of the
  // current case.
  void Document(const std::vector<testing::Page>& pages) {
    w.world.globals.documentationText = DocumentationOf(pages);
  }
  LoadedWorld w;
};

TEST_F(ShowPageTest, MarksEveryOccurrenceAsPassedAndRecordsTheName) {
  Document({{"apiindex", "<html>index</html>"},
            {"GetWindowText",
             "<html><p>GetWindowText, getwindowtext, GETWINDOWTEXT</p>"
             "<a href=\"GetWindowTextLength.htm\">x</a></html>"}});
  // The stored page is "GetWindowText": the lookup ignores case, and each spelling found in the
  // page is overwritten with the name as passed here.
  ShowPage(w.world, "getWindowText");

  // A match needs no word boundary and may stand inside an attribute, so the link
  // "GetWindowTextLength.htm" becomes the mark followed by "Length.htm".
  const std::string m = Marked("getWindowText");
  EXPECT_EQ(w.tempPage(), "<html><p>" + m + ", " + m + ", " + m + "</p><a href=\"" + m +
                              "Length.htm\">x</a></html>");
  EXPECT_EQ(w.world.globals.pageHistory, (std::vector<std::string>{"apiindex", "getWindowText"}));
  EXPECT_EQ(w.world.globals.historyPosition, 2);
  EXPECT_EQ(w.progress().positions(), (std::vector<int>{0, 40, 60, 100}));
  EXPECT_EQ(w.progress().maximum(), 100);
  EXPECT_EQ(w.browser().address(), kTempPage);
  EXPECT_EQ(w.browser().reloads(), std::vector<int>{4});
  EXPECT_EQ(w.fake.files.openFiles(), 0);
}

TEST_F(ShowPageTest, DeletesMarkerRemnantsInTheirOrder) {
  // Had "割点" been deleted first, "开割点" would have left "开" instead. "m^" goes in both cases, which
  // leaves the four bars.
  Document({{"p", "<html>开割点|割点|开割|m^|M^</html>"}});
  ShowPage(w.world, "p");
  // "开割" goes first, so "开割点" leaves its "点".
  EXPECT_EQ(w.tempPage(), "<html>点||||</html>");
}

TEST_F(ShowPageTest, RewritesTheHeadOnlyWhenHttpEquivOpensIt) {
  // When the word begins at byte 19 or earlier, all text before it gives way to a fixed head.
  // "<html><head><meta " is 18 bytes long, so the usual head just qualifies and one more space is
  // too much.
  struct Case {
    std::string html;
    std::string expected;
  } cases[] = {
      // "http-equiv" at byte 19
      {"<html><head><meta http-equiv=\"Content-Type\">",
       "<html><head>\r\n<meta http-equiv=\"Content-Type\">"},
      // at byte 20: unchanged
      {"<html><head> <meta http-equiv=\"Content-Type\">",
       "<html><head> <meta http-equiv=\"Content-Type\">"},
      // upper case at byte 7 is found and written small
      {"<HTML>HTTP-EQUIV=x", "<html><head>\r\n<meta http-equiv=x"},
      {"<html>no head", "<html>no head"},
  };
  for (const Case& c : cases) {
    // "zq" occurs in none of these texts, so no name mark gets mixed into the expected head.
    Document({{"zq", c.html}});
    ShowPage(w.world, "zq");
    EXPECT_EQ(w.tempPage(), c.expected) << c.html;
  }
}

TEST_F(ShowPageTest, KeepsTheAngleArcPictureTagPlain) {
  // The tag holds the name twice, inside attribute values where a mark would break the markup. The
  // paragraph's "AngleArc" is still marked, so the exception covers the tag and not the page.
  const std::string tag = "<img src=\"AngleArc.gif\" alt=\"AngleArc.gif (1417 字节)\"";
  Document({{"AngleArc", "<html><p>AngleArc</p>" + tag + "></html>"}});
  ShowPage(w.world, "AngleArc");
  EXPECT_EQ(w.tempPage(), "<html><p>" + Marked("AngleArc") + "</p>" + tag + "></html>");
}

TEST_F(ShowPageTest, KeywordPassMarksMarkupTooWritesTwiceAndLeavesTheAddress) {
  Document({{"Beep", "<html><font color=red>Beep</font> <a href=\"前进.htm\">前进</a></html>"}});
  // "font" is a tag name both in the page and in the name mark, so the result shows that the
  // keyword pass runs over text the name pass has already marked.
  w.world.globals.searchKeyword = "font";
  // The browser stands on another address, which a plain ShowPage would replace; with markKeyword
  // it is reloaded where it is.
  w.browser().userNavigates("C:\\Temp\\elsewhere.htm");
  ShowPage(w.world, "Beep", {.markKeyword = true});

  // The keyword is marked wherever it stands, the name mark's own tags included.
  const std::string k = KeywordMarked("font");
  const std::string nameMark =
      "<" + k + " style='color:red;background-color:#ffff66'>Beep</" + k + ">";
  EXPECT_EQ(w.tempPage(), "<html><" + k + " color=red>" + nameMark + "</" + k +
                              "> <a href=\"前进.htm\">" + std::string(kSearchNote) + "</html>");
  // The page is written once as rendered and once more with the keyword marked. Writes to other
  // paths add 0.
  int writes = 0;
  for (const auto& write : w.fake.files.writes()) writes += write.path == kTempPage;
  EXPECT_EQ(writes, 2);
  EXPECT_EQ(w.browser().addressSets(), std::vector<std::string>{});
  EXPECT_EQ(w.browser().address(), "C:\\Temp\\elsewhere.htm");
  EXPECT_EQ(w.browser().reloads(), std::vector<int>{4});
}

TEST_F(ShowPageTest, KeywordForwardSplitsTheForwardLinkSoNoNoteIsAdded) {
  Document({{"Beep", "<html><a href=\"x.htm\">前进</a></html>"}});
  w.world.globals.searchKeyword = "前进";
  ShowPage(w.world, "Beep", {.markKeyword = true});
  // The search note replaces the exact text "前进</a>". The keyword mark's closing tags now stand
  // between the two parts, so that text is no longer found.
  EXPECT_EQ(w.tempPage(), "<html><a href=\"x.htm\">" + KeywordMarked("前进") + "</a></html>");
}

TEST_F(ShowPageTest, SetsTheAddressUnlessItIsThePathByteForByte) {
  Document({{"p", "<html></html>"}});
  w.browser().userNavigates(kTempPage);
  ShowPage(w.world, "p");
  EXPECT_TRUE(w.browser().addressSets().empty());

  // This differs from the path in letter case alone, yet the address is set, because the
  // comparison is by bytes. The list then holds one entry, from this second call.
  w.browser().userNavigates("c:\\temp\\tem.htm");
  ShowPage(w.world, "p");
  EXPECT_EQ(w.browser().addressSets(), std::vector<std::string>{kTempPage});
}

TEST_F(ShowPageTest, DoNotRecordLeavesTheHistoryAsItWas) {
  Document({{"p", "<html></html>"}});
  w.world.globals.pageHistory = {"apiindex", "a", "b"};
  // Position 2 of 3 makes both an added entry and a jump to the end visible.
  w.world.globals.historyPosition = 2;
  ShowPage(w.world, "p", {.doNotRecord = true});
  EXPECT_EQ(w.world.globals.pageHistory, (std::vector<std::string>{"apiindex", "a", "b"}));
  EXPECT_EQ(w.world.globals.historyPosition, 2);
}

// ShowPage writes what the pure rendering gives, and remembers which page it showed and how.
TEST_F(ShowPageTest, WritesThePureRenderingAndRemembersTheShownPage) {
  const std::string html =
      "<html><head><meta http-equiv=x>开割点<p>beep Beep</p><a href=\"前进.htm\">前进</a></html>";
  Document({{"Beep", html}});
  // Lies inside "Beep" in another case, so it matches within the name marks and is written as
  // typed.
  w.world.globals.searchKeyword = "EEP";
  struct Call {
    bool markKeyword;
    std::string expected;
  } calls[] = {
      {true, MarkKeyword(RenderPage(html, "Beep"), "EEP")},
      {false, RenderPage(html, "Beep")},
  };
  for (const Call& c : calls) {
    ShowPage(w.world, "Beep", {.markKeyword = c.markKeyword});
    EXPECT_EQ(w.tempPage(), c.expected);
    EXPECT_EQ(w.world.shownPage.name, "Beep");
    EXPECT_EQ(w.world.shownPage.keywordMarked, c.markKeyword);
  }
  // The literal results here and below pin down the pure functions themselves; the loop above only
  // shows that ShowPage agrees with them.
  EXPECT_EQ(RenderPage(html, "Beep"), "<html><head>\r\n<meta http-equiv=x>点<p>" + Marked("Beep") +
                                          " " + Marked("Beep") +
                                          "</p><a href=\"前进.htm\">前进</a></html>");
  EXPECT_EQ(MarkKeyword("<p>beep</p>前进</a>", "EEP"),
            "<p>b" + KeywordMarked("EEP") + "</p>" + std::string(kSearchNote));
}

// The marks go only where the name or keyword stands as whole characters: 窗 (B4B0) is not in
// 即把 (BCB4 B0D1).
TEST(PageRendering, MarksWholeCharactersOnly) {
  EXPECT_EQ(RenderPage("即把窗", "窗"), "即把" + Marked("窗"));
  EXPECT_EQ(MarkKeyword("即把窗", "窗"), "即把" + KeywordMarked("窗"));
}

TEST_F(ShowPageTest, APageFileThatCannotBeOpenedEndsTheProgram) {
  Document({{"p", "<html></html>"}});
  w.fake.files.denyOpening(kTempPage);
  // The fake throws where the real program would exit, which lets the test go on and inspect what
  // was left behind.
  EXPECT_THROW(ShowPage(w.world, "p"), fake::ProgramEnded);
  ASSERT_EQ(w.fake.toolkit.messageBoxes().size(), 1u);
  EXPECT_EQ(w.fake.toolkit.messageBoxes()[0].text, "无法创建内存文件!");
  EXPECT_EQ(w.fake.toolkit.messageBoxes()[0].flags, 16);
  EXPECT_EQ(w.fake.toolkit.exitStatus(), platform::ExitStatus::Failure);
  // One entry is what the loaded world starts with, so the failed page was not recorded.
  EXPECT_EQ(w.world.globals.pageHistory.size(), 1u);
  EXPECT_TRUE(w.fake.files.writes().empty());
}

TEST_F(ShowPageTest, RewritesTheHeadWhenHttpEquivIsItsFirstWord) {
  // Nothing stands before the word, and the head text is put in front of what follows it.
  for (const std::string word : {"http-equiv", "Http-Equiv"}) {
    Document({{"zq", word + "=\"Content-Type\">"}});
    ShowPage(w.world, "zq");
    EXPECT_EQ(w.tempPage(), "<html><head>\r\n<meta http-equiv=\"Content-Type\">") << word;
  }
}

TEST_F(ShowPageTest, APageThatDoesNotFitOnTheDiskEndsTheProgramAsAFileThatCannotBeOpened) {
  const struct Case {
    const char* what;
    bool markKeyword;
    // How many writes succeed before one fails: 0 hits the first write of the page, 1 lets it pass
    // and hits the second write, made by the keyword pass.
    int writesFirst;
  } cases[] = {
      {"the page", false, 0},
      {"the page marked again in the keyword pass", true, 1},
  };
  for (const Case& c : cases) {
    // Each case needs its own world, since message boxes and exit status of an ended program would
    // carry over into the next.
    LoadedWorld full;
    full.world.globals.documentationText = DocumentationOf({{"p", "<html>page</html>"}});
    full.world.globals.searchKeyword = "page";
    full.fake.files.failWriting(kTempPage, c.writesFirst);
    EXPECT_THROW(ShowPage(full.world, "p", {.markKeyword = c.markKeyword}), fake::ProgramEnded)
        << c.what;
    ASSERT_EQ(full.fake.toolkit.messageBoxes().size(), 1u) << c.what;
    EXPECT_EQ(full.fake.toolkit.messageBoxes()[0].text, "无法创建内存文件!");
    EXPECT_EQ(full.fake.toolkit.messageBoxes()[0].flags, 16);
    EXPECT_EQ(full.fake.toolkit.exitStatus(), platform::ExitStatus::Failure);
    // The file has to be closed even when the write fails and the program ends.
    EXPECT_EQ(full.fake.files.openFiles(), 0) << c.what;
    EXPECT_TRUE(full.browser().reloads().empty()) << c.what;
    EXPECT_EQ(full.world.globals.pageHistory.size(), 1u) << c.what;
  }
}

}  // namespace
}  // namespace velmora::store
