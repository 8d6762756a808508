// The copy and view commands against the in-memory platform, with pages as ShowPage leaves them
// in the page file.
#include "ui/declaration_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/convert.h"
#include "main_window_world.h"
#include "store/page_marks.h"
#include "store/page_renderer.h"
#include "text/text.h"
#include "unit/convert/function_page.h"

namespace velmora::ui {
namespace {

using convert::testing::FunctionPage;
using convert::testing::FunctionPageHtml;
using convert::testing::FunctionPageParts;
using convert::testing::Lines;
using Texts = std::vector<std::string>;

// These paths hold while the fake folders keep their starting values. A test that changes a folder
// has to put its files under the new one.
const std::string kTempPage = "C:\\Temp\\Tem.htm";
const std::string kViewerFile = "C:\\Temp\\源代码.txt";
const std::string kNotepad = "C:\\WINDOWS\\notepad.exe";

const std::string kCopied =
    "置入结果\r\n\r\n成功置入,在易语言编辑环境中按 Ctrl+V可贴入。请检查是否正确！";
const std::string kCopyFailed = "置入结果\r\n\r\n分析错误，请手工置入";
const std::string kViewFailed = "操作结果\r\n\r\n读取源代码出错!";
// "//易语言DLL区域引用如下API源代码：" CR LF CR LF, as GBK bytes.
const std::string kViewerHeader =
    "//\xD2\xD7\xD3\xEF\xD1\xD4"
    "DLL\xC7\xF8\xD3\xF2\xD2\xFD\xD3\xC3\xC8\xE7\xCF\xC2"
    "API\xD4\xB4\xB4\xFA\xC2\xEB\xA3\xBA\r\n\r\n";

// A page the converter handles without complaint: the copy test below expects no message box for
// it.
std::string GetDcPage() {
  return FunctionPage({"GetDC",
                       "Declare Function GetDC Lib &quot;user32&quot; Alias &quot;GetDC&quot; "
                       "(ByVal hwnd As Long) As Long",
                       {{"hwnd", "Long，窗口的句柄"}}});
}

// A declaration the converter cannot take apart: it says so and hands back what it has.
std::string BrokenPage() {
  return FunctionPage({"GetTickCount",
                       "Declare Function GetTickCount Lib &quot;kernel32&quot; Alias "
                       "&quot;GetTickCount&quot; () As Long",
                       {}});
}

// A page with a link but no function declaration, used to drive both commands into their failure
// reports.
const std::string kCategoryPage =
    Lines({"<html><body>", "<a href=\"ctr_msg1.htm\">消息</a>", "</body></html>"});

// Expected texts come from the converter itself, with its messages dropped. The tests thus check
// what the commands do with the result, not whether the conversion is right.
std::string Converted(const std::string& page) {
  return convert::ConvertDeclaration(page, [](const std::string&, int) {});
}

// The state of the window at the moment the clipboard is written.
class ProbeClipboard final : public platform::Clipboard {
 public:
  void setText(const std::string& text) override {
    // The text is stored before the probe runs, so a probe can already see it. An empty
    // std::function tests false, and tests without a probe just record.
    texts.push_back(text);
    if (probe) probe();
  }
  Texts texts;
  std::function<void()> probe;
};

class DeclarationCommandsTest : public ::testing::Test {
 protected:
  // The view command gives up when notepad.exe is not in the Windows folder, so the file has to
  // exist before most view tests can get further.
  DeclarationCommandsTest() { main.fake.files.put(kNotepad, "viewer"); }

  void ShowPageFile(const std::string& page) { main.fake.files.put(kTempPage, page); }
  std::vector<fake::BalloonPopup> Popups() { return main.balloon().popups(); }

  // Must stay declared before the world, which is given its address: members are built in this
  // order and destroyed in reverse, so the clipboard outlives its user.
  ProbeClipboard clipboard;
  testing::MainWindowWorld main{&clipboard};
};

using Command = void (*)(app::World&);

// The parameter is the command function itself, so the button's command and the menu's command
// have to pass the same checks.
class CopyCommandTest : public DeclarationCommandsTest,
                        public ::testing::WithParamInterface<Command> {};

TEST_P(CopyCommandTest, PutsExactlyTheConvertersOutputOnTheClipboard) {
  ShowPageFile(GetDcPage());
  // Both variables start with the opposite of what is expected later. If the clipboard were not
  // written and the probe did not run, the checks on them would fail instead of passing by chance.
  bool disabledWhileCopying = false;
  std::vector<int> positionsWhileCopying{-1};
  clipboard.probe = [&] {
    disabledWhileCopying = main.copyButton().disabled();
    positionsWhileCopying = main.progressBar().positions();
  };
  GetParam()(main.world);

  // Without this guard, a converter that returned nothing would let an empty clipboard text pass
  // as the right one.
  ASSERT_FALSE(Converted(GetDcPage()).empty());
  EXPECT_EQ(clipboard.texts, Texts{Converted(GetDcPage())});
  EXPECT_TRUE(disabledWhileCopying);
  EXPECT_TRUE(positionsWhileCopying.empty());  // the progress bar moves after the clipboard
  // One recorded position, equal to the maximum, means the bar goes to full in a single step.
  EXPECT_EQ(main.progressBar().positions(), std::vector<int>{100});
  EXPECT_EQ(main.progressBar().maximum(), 100);
  const std::vector<fake::BalloonPopup> popups = Popups();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0].text, kCopied);
  EXPECT_EQ(popups[0].x, 302);
  EXPECT_EQ(popups[0].y, 504);
  // The button was disabled while the clipboard was written, so the command has to enable it again
  // before it returns.
  EXPECT_FALSE(main.copyButton().disabled());
  EXPECT_TRUE(main.fake.toolkit.messageBoxes().empty());
  // Placing a file with put is not recorded as a write, so the page and viewer files set up by the
  // fixture do not disturb this check.
  EXPECT_TRUE(main.fake.files.writes().empty());
}

INSTANTIATE_TEST_SUITE_P(ButtonAndMenuItem, CopyCommandTest,
                         ::testing::Values(&CopyDeclaration, &OnMenuCopyDeclaration));

// When pageFile is false the page text is not used and no file is created. That keeps a missing
// file apart from one that exists with no content.
struct NoDeclarationCase {
  const char* what;
  bool pageFile;
  std::string page;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the short name for a
// failing case, where it would otherwise dump the bytes of the struct.
void PrintTo(const NoDeclarationCase& c, std::ostream* os) {
  *os << c.what;
}

class NoDeclarationTest : public DeclarationCommandsTest,
                          public ::testing::WithParamInterface<NoDeclarationCase> {
 protected:
  void SetUp() override {
    // SetUp runs after the fixture's constructor, so the viewer is already in place and the page
    // is the one thing missing in these cases.
    if (GetParam().pageFile) ShowPageFile(GetParam().page);
  }
};

TEST_P(NoDeclarationTest, CopyReportsTheFailureAndLeavesClipboardAndProgressAlone) {
  CopyDeclaration(main.world);
  // The clipboard must not be written at all, not even with an empty text, because that would
  // replace what the user had on it.
  EXPECT_TRUE(clipboard.texts.empty());
  EXPECT_TRUE(main.progressBar().positions().empty());
  // A failed copy must not leave the button disabled, or the user could not try again with another
  // page.
  EXPECT_FALSE(main.copyButton().disabled());
  const std::vector<fake::BalloonPopup> popups = Popups();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0].text, kCopyFailed);
  EXPECT_EQ(popups[0].x, 302);
  EXPECT_EQ(popups[0].y, 504);
}

TEST_P(NoDeclarationTest, ViewReportsTheFailureAndKeepsTheOldViewerFile) {
  // The old content makes a premature write visible: had the command emptied or replaced the file
  // before it found the declaration missing, the comparison below would fail.
  main.fake.files.put(kViewerFile, "earlier declaration");
  ViewDeclaration(main.world);
  EXPECT_EQ(main.fake.files.content(kViewerFile), "earlier declaration");
  EXPECT_TRUE(main.fake.files.writes().empty());
  EXPECT_TRUE(main.fake.starter.commandLines().empty());
  EXPECT_TRUE(main.progressBar().positions().empty());
  const std::vector<fake::BalloonPopup> popups = Popups();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0].text, kViewFailed);
  EXPECT_EQ(popups[0].x, 302);
  EXPECT_EQ(popups[0].y, 504);
}

INSTANTIATE_TEST_SUITE_P(Pages, NoDeclarationTest,
                         ::testing::Values(NoDeclarationCase{"category page", true, kCategoryPage},
                                           NoDeclarationCase{"empty page file", true, ""},
                                           NoDeclarationCase{"page file deleted", false, ""}));

TEST_F(DeclarationCommandsTest, ADeclarationTakenApartOnlyInPartIsStillCopied) {
  ShowPageFile(BrokenPage());
  CopyDeclaration(main.world);
  // The one message box is the converter's complaint. It does not stop the command: the text
  // handed back is copied and the success balloon is shown.
  ASSERT_EQ(main.fake.toolkit.messageBoxes().size(), 1u);
  EXPECT_EQ(clipboard.texts, Texts{Converted(BrokenPage())});
  ASSERT_EQ(Popups().size(), 1u);
  EXPECT_EQ(Popups()[0].text, kCopied);
}

TEST_F(DeclarationCommandsTest, ViewWritesTheHeadedDeclarationThenStartsTheViewer) {
  ShowPageFile(GetDcPage());
  // A window event arriving during the wait between writing the file and starting the viewer.
  bool fileWrittenDuringWait = false;
  // Starts as true, and the flag before it as false, so that both checks fail if the handler does
  // not run during the wait.
  bool viewerStartedDuringWait = true;
  main.probe.handler = [&] {
    fileWrittenDuringWait = main.fake.files.exists(kViewerFile);
    viewerStartedDuringWait = !main.fake.starter.commandLines().empty();
  };
  platform::Event event;
  event.kind = platform::EventKind::Clicked;
  event.source = "按钮4";
  // The click is queued before the command starts, so it can reach the handler while the command
  // waits only if that wait lets window events through.
  main.fake.toolkit.post(main.window(), event);

  ViewDeclaration(main.world);

  const std::string declaration = Converted(GetDcPage());
  ASSERT_FALSE(declaration.empty());
  EXPECT_EQ(main.fake.files.content(kViewerFile), kViewerHeader + declaration);
  // Header and declaration have to go out in one write. Two writes would give the same content but
  // fail here.
  EXPECT_EQ(main.fake.files.writes().size(), 1u);
  EXPECT_TRUE(fileWrittenDuringWait);
  EXPECT_FALSE(viewerStartedDuringWait);
  EXPECT_EQ(main.fake.win32.now(), 100 * 10000);  // 100 ms in 100-ns units
  // The command line is the program's path, one space and the file's path, and the list shows that
  // the viewer is started once.
  EXPECT_EQ(main.fake.starter.commandLines(), Texts{kNotepad + " " + kViewerFile});
  EXPECT_EQ(main.progressBar().positions(), std::vector<int>{100});
  // Success is shown by the viewer and the full progress bar. Unlike copying, viewing opens no
  // balloon and leaves the clipboard alone.
  EXPECT_TRUE(Popups().empty());
  EXPECT_TRUE(clipboard.texts.empty());
  EXPECT_EQ(main.fake.files.content(kTempPage), GetDcPage());
}

TEST_F(DeclarationCommandsTest, ViewNeverTouchesButton2) {
  ShowPageFile(GetDcPage());
  // The button starts out disabled because a command that disabled and re-enabled it, as copying
  // does, would leave it enabled and be caught below.
  main.copyButton().setDisabled(true);
  ViewDeclaration(main.world);
  EXPECT_TRUE(main.copyButton().disabled());
}

TEST_F(DeclarationCommandsTest, PathsWithSpacesStayUnquotedInTheCommandLine) {
  // Folder values end in a backslash, and file names are joined straight onto them. The folders
  // are changed after the world is built, so the command has to read them when it runs.
  main.fake.folders.temporary = "C:\\Documents and Settings\\me\\Local Settings\\Temp\\";
  main.fake.folders.windows = "D:\\My Windows\\";
  main.fake.files.put("D:\\My Windows\\notepad.exe", "viewer");
  main.fake.files.put(main.fake.folders.temporary + "Tem.htm", GetDcPage());
  ViewDeclaration(main.world);
  EXPECT_EQ(main.fake.starter.commandLines(),
            Texts{"D:\\My Windows\\notepad.exe C:\\Documents and Settings\\me\\Local "
                  "Settings\\Temp\\源代码.txt"});
}

TEST_F(DeclarationCommandsTest, ViewWithoutTheViewerOnlySaysSo) {
  // The fixture put the viewer under C:\WINDOWS, so pointing the Windows folder elsewhere is
  // enough to make it missing.
  main.fake.folders.windows = "D:\\WINNT\\";
  ShowPageFile(GetDcPage());
  ViewDeclaration(main.world);
  const std::vector<fake::MessageBoxShown>& boxes = main.fake.toolkit.messageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "在D:\\WINNT\\目录中未发现notepad.exe，无法运行查看器!");
  EXPECT_EQ(boxes[0].flags, 16);
  // The page shown holds a good declaration and still nothing is written, so the viewer has to be
  // looked for before the file is made.
  EXPECT_TRUE(main.fake.files.writes().empty());
  EXPECT_TRUE(main.fake.starter.commandLines().empty());
  EXPECT_TRUE(main.progressBar().positions().empty());
  EXPECT_TRUE(Popups().empty());
  EXPECT_TRUE(main.fake.win32.calls().empty());  // no pause either
}

TEST_F(DeclarationCommandsTest, TheMissingViewerMessageNamesTheFolderAsTheSystemWritesIt) {
  main.fake.folders.slashes = true;  // as on Linux
  main.fake.folders.windows = "\\home\\me\\velmora\\windows\\";
  // No page file is set up, yet the message about the viewer is the one expected. The check for
  // the viewer therefore also comes before the page is read.
  ViewDeclaration(main.world);
  const std::vector<fake::MessageBoxShown>& boxes = main.fake.toolkit.messageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  // The folder is set with backslashes and expected with slashes, so the message must use the
  // converted form and not the stored value.
  EXPECT_EQ(boxes[0].text, "在/home/me/velmora/windows/目录中未发现notepad.exe，无法运行查看器!");
}

TEST_F(DeclarationCommandsTest, AViewerFileThatCannotBeWrittenIsReportedAndNoViewerStarts) {
  ShowPageFile(GetDcPage());
  main.fake.files.put(kViewerFile, "earlier declaration");
  main.fake.files.failWriting(kViewerFile);  // the disk is full
  ViewDeclaration(main.world);
  EXPECT_EQ(main.fake.files.content(kViewerFile), "earlier declaration");
  // Starting the viewer after a failed write would show the earlier declaration as if it belonged
  // to the current page.
  EXPECT_TRUE(main.fake.starter.commandLines().empty());
  EXPECT_TRUE(main.fake.win32.calls().empty());  // no pause either
  const std::vector<fake::BalloonPopup> popups = Popups();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0].text, kViewFailed);
  EXPECT_EQ(popups[0].x, 302);
  EXPECT_EQ(popups[0].y, 504);
}

// Pages shown from search results carry the keyword marks; the commands give the declaration
// the same page gives when it is shown from the index, whatever the keyword.
const FunctionPageParts kSearchedPages[] = {
    {"GetDC",
     "Declare Function GetDC Lib &quot;user32&quot; Alias &quot;GetDC&quot; "
     "(ByVal hwnd As Long) As Long",
     {{"hwnd", "Long，窗口的句柄"}}},
    {"FindWindowEx",
     "Declare Function FindWindowEx Lib &quot;user32&quot; Alias &quot;FindWindowExA&quot; "
     "(ByVal hWnd1 As Long, ByVal hWnd2 As Long, ByVal lpsz1 As String, ByVal lpsz2 As String) "
     "As Long",
     {{"hWnd1", "Long，父窗口的句柄"},
      {"hWnd2", "Long，从这个子窗口之后找起"},
      {"lpsz1", "String，类名"},
      {"lpsz2", "String，窗口标题"}},
     "在父窗口的子窗口中按类名和标题查找，参见FindWindow",
     "Long，找到的窗口的句柄，返回值为零表示没有找到"},
    {"SetTextColor",
     "Declare Function SetTextColor Lib &quot;gdi32&quot; Alias &quot;SetTextColor&quot; "
     "(ByVal hdc As Long, ByVal crColor As Long) As Long",
     {{"hdc", "Long，设备场景的句柄"}, {"crColor", "Long，文字的颜色，如 #ff0000 的 font 颜色"}},
     "设置文字的颜色",
     "Long，原来的颜色"},
};

// Wraps the function markup in a different head and adds navigation links after it. The commands
// must still give the same declaration as for the plain test page.
std::string PageFor(const FunctionPageParts& parts) {
  return "<html><head><meta http-equiv=\"Content-Type\">" + FunctionPageHtml(parts) +
         " <p><a href=\"后退.htm\">后退</a>&nbsp;&nbsp;<a href=\"前进.htm\">前进</a></p>"
         "</html>";
}

class SearchShownPageTest : public DeclarationCommandsTest {
 protected:
  SearchShownPageTest() {
    std::string documentation;
    for (const FunctionPageParts& parts : kSearchedPages) {
      // A stored page is its name, the head marker, the markup and a separator. ShowPage is given
      // the name, so name and marker have to stand directly before the markup.
      documentation += parts.name + std::string(store::kPageHeadMarker) + PageFor(parts) +
                       std::string(store::kPageSeparator);
    }
    main.world.globals.documentationText = documentation;
  }
  // The declaration that the copy command puts on the clipboard for the page shown.
  std::string CopiedAfter(const std::string& name, bool markKeyword) {
    store::ShowPage(main.world, name, {.markKeyword = markKeyword});
    // Cleared before copying, so that a text left from an earlier call cannot pass for this one.
    // If the copy fails, the result is an empty string.
    clipboard.texts.clear();
    CopyDeclaration(main.world);
    return clipboard.texts.empty() ? std::string() : clipboard.texts.back();
  }
};

TEST_F(SearchShownPageTest, CopyGivesThePlainPagesDeclarationWhateverTheKeyword) {
  for (const FunctionPageParts& parts : kSearchedPages) {
    const std::string plain = CopiedAfter(parts.name, false);
    // Asserted and not just expected, because this unmarked result is the yardstick for all the
    // keywords that follow.
    ASSERT_EQ(plain, Converted(FunctionPage(parts)));
    ASSERT_TRUE(text::Contains(plain, parts.description)) << plain;
    // The keywords aim at places where marks could upset the conversion: the name in full, in
    // lower case and cut to four letters ("GetD"), words of the declaration such as "as" and
    // "long", and "#" and "font", which the SetTextColor page also holds as ordinary text.
    const std::string keywords[] = {parts.name,
                                    text::ToLower(parts.name),
                                    text::Left(parts.name, 4),
                                    "as",
                                    "long",
                                    "说明",
                                    "返回值",
                                    "#",
                                    "font"};
    for (const std::string& keyword : keywords) {
      // Has to be set before the page is shown, since the marks go into the page file at that
      // moment.
      main.world.globals.searchKeyword = keyword;
      EXPECT_EQ(CopiedAfter(parts.name, true), plain) << parts.name << " / " << keyword;
      // The page on screen keeps its keyword marks.
      EXPECT_TRUE(text::Contains(main.fake.files.content(kTempPage),
                                 convert::testing::KeywordMark(keyword)))
          << parts.name << " / " << keyword;
    }
  }
  // Three pages with nine keywords make 27 marked copies, besides the three plain ones, and none
  // of them may bring up a converter message.
  EXPECT_TRUE(main.fake.toolkit.messageBoxes().empty());
}

TEST_F(SearchShownPageTest, ViewWritesThePlainPagesDeclaration) {
  const FunctionPageParts& parts = kSearchedPages[1];
  // In lower case on purpose. Ignoring case, it occurs in the function name, in the alias
  // FindWindowExA and in the description, so several parts of the page can be marked.
  main.world.globals.searchKeyword = "findwindow";
  store::ShowPage(main.world, parts.name, {.markKeyword = true});
  ViewDeclaration(main.world);
  EXPECT_EQ(main.fake.files.content(kViewerFile), kViewerHeader + Converted(FunctionPage(parts)));
  EXPECT_EQ(main.fake.starter.commandLines(), Texts{kNotepad + " " + kViewerFile});
}

TEST_F(SearchShownPageTest, AMissingPageFileStillGivesTheFailureReport) {
  main.world.globals.searchKeyword = "as";
  store::ShowPage(main.world, "GetDC", {.markKeyword = true});
  // The page is still in the documentation text and only its file is gone. The failure report
  // shows that the commands work from the file and do not fall back on the loaded text.
  main.fake.files.remove(kTempPage);
  CopyDeclaration(main.world);
  EXPECT_TRUE(clipboard.texts.empty());
  ASSERT_EQ(Popups().size(), 1u);
  EXPECT_EQ(Popups()[0].text, kCopyFailed);
}

}  // namespace
}  // namespace velmora::ui
