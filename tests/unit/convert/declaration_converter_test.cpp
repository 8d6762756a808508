/*
 * Feeds HTML pages that describe one library function to ConvertDeclaration and compares the whole
 * declaration text and the messages shown with what is expected. One page written out by hand
 * fixes the format, and the page builder is checked against it, because the table cases build most
 * of their pages with that helper. Convert gathers the result and the messages through a callback,
 * while a separate test goes through a toolkit's message box. Both case tables run through the
 * same parameterized test, and they cover partial results as well as complete ones.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "convert/convert.h"
#include "platform/toolkit.h"
#include "text/text.h"
#include "unit/convert/function_page.h"

namespace velmora::convert {
namespace {

using testing::FunctionPage;
using testing::FunctionPageParts;
using testing::KeywordMark;
using testing::Lines;

// The first message appears when the parameter list as a whole cannot be taken out, the second
// when a single parameter does not split. The placeholder text follows "备注" and the parameter's
// number when remarks cannot be matched, and that happens without a message.
const std::string kListMessage = "该函数特殊，分析出错，请告诉我函数名称以便优化程序。";
const std::string kParamMessage = "该函数特殊，参数分析出错，请告诉我函数名称以便优化程序。";
const std::string kPlaceholder = "无法读取，请您提供该API名报易BBS中ID号dravo完善。";
// Joined from two cells of the page: the description, then "。返回值", the return value cell and a
// closing "。". It must stay above kExampleDeclaration, which copies it during initialization in
// the order of definition.
const std::string kExampleRemark = "让面板闪烁一次。返回值Long，非零表示成功。";

// Keeps the flags beside the text, so a message shown with the wrong flags fails the comparison
// too.
struct Message {
  std::string text;
  int flags;
  bool operator==(const Message&) const = default;
};

struct Conversion {
  std::string result;
  std::vector<Message> messages;
};

// Messages are collected in the order they are shown, and the result is stored once the conversion
// has finished.
Conversion Convert(const std::string& page) {
  Conversion c;
  c.result = ConvertDeclaration(page, [&c](const std::string& text, int flags) {
    c.messages.push_back({text, flags});
  });
  return c;
}

// The function name is wrapped in font tags, and in the alias the final A stands outside them. The
// converter has to join the pieces again to get FlashPanelA.
const std::string kExamplePage = Lines({
    " <table width=\"100%\">",
    "   <tr>",
    "     <td>声明</td>",
    "   </tr>",
    "   <tr>",
    "     <td><div align=\"left\">Declare Function <font "
    "style='color:red;background-color:#ffff66'>FlashPanel</font> Lib &quot;demo32&quot; Alias "
    "&quot;<font style='color:red;background-color:#ffff66'>FlashPanel</font>A&quot; (ByVal "
    "hPanel As Long, ByVal lpText As String) As Long</div></td>",
    "   </tr>",
    "   <tr>",
    "     <td>说明</td>",
    "   </tr>",
    "   <tr>",
    "     <td>让面板闪烁一次</td>",
    "   </tr>",
    "   <tr>",
    "     <td>返回值</td>",
    "   </tr>",
    "   <tr>",
    "     <td>Long，非零表示成功</td>",
    "   </tr>",
    "   <tr>",
    "     <td>参数表</td>",
    "   </tr>",
    "   <tr>",
    "     <td>参数</td>",
    "     <td>类型及说明</td>",
    "   </tr>",
    "   <tr>",
    "     <td>hPanel</td>",
    "     <td>Long，面板的句柄</td>",
    "   </tr>",
    "   <tr>",
    "     <td>lpText</td>",
    "     <td>String，显示的文字</td>",
    "   </tr>",
    "   <tr>",
    "     <td>注解</td>",
    "   </tr>",
    "   <tr>",
    "     <td>仅作示例</td>",
    "   </tr>",
    " </table>",
    " <p><a href=\"#\">Top</a></p>",
});

// The command takes the alias, FlashPanelA, and not the declared name FlashPanel. Long becomes 整数型
// and String becomes 文本型, while the remarks keep the page's original type words. Every line ends
// in CR LF, the last one included, so that Head and Lines can simply be joined.
const std::string kExampleDeclaration = Lines({
    ".版本 2",
    "",
    ".DLL命令 FlashPanelA, 整数型, \"demo32\", \"FlashPanelA\", , " + kExampleRemark,
    "    .参数 hPanel,整数型, , Long，面板的句柄",
    "    .参数 lpText,文本型, , String，显示的文字",
});

// The same page as plain parts. The names carry no font tags here, as the builder adds them, and
// the description and return value are left to its defaults, which give kExampleRemark.
const FunctionPageParts kExampleParts{
    "FlashPanel",
    "Declare Function FlashPanel Lib &quot;demo32&quot; Alias &quot;FlashPanelA&quot; (ByVal "
    "hPanel As Long, ByVal lpText As String) As Long",
    {{"hPanel", "Long，面板的句柄"}, {"lpText", "String，显示的文字"}}};

// A complete conversion must also be silent, so the messages are checked along with the text.
TEST(ConvertDeclaration, TurnsTheExamplePageIntoItsDeclarationByteForByte) {
  const Conversion c = Convert(kExamplePage);
  EXPECT_EQ(c.result, kExampleDeclaration);
  EXPECT_TRUE(c.messages.empty());
}

TEST(ConvertDeclaration, PageBuilderMakesTheExamplePage) {
  // The cases below are built by the same helper; it must give the example page exactly.
  EXPECT_EQ(FunctionPage(kExampleParts), kExamplePage);
}

// Every member except messageBox aborts, so a conversion that touched a window, the tray or the
// message loop would kill the test instead of passing unnoticed.
TEST(ConvertDeclaration, ReportsThroughTheToolkitsMessageBoxWithFlagZero) {
  class RecordingToolkit final : public platform::Toolkit {
   public:
    std::vector<Message> boxes;
    void registerExitRoutine(std::function<void()>) override { std::abort(); }
    platform::Window& loadWindow(const platform::WindowSpec&, platform::EventSink&,
                                 platform::LoadMode) override {
      std::abort();
    }
    int runMessageLoop() override { std::abort(); }
    [[noreturn]] void endProgram(platform::ExitStatus) override { std::abort(); }
    void processPendingEvents() override { std::abort(); }
    void popupMenu(platform::Menu&, platform::Window&) override { std::abort(); }
    void setTrayIcon(platform::Window&, std::string_view, const std::string&) override {
      std::abort();
    }
    bool systemTrayAvailable() const override { std::abort(); }
    int messageBox(const std::string& text, int flags) override {
      boxes.push_back({text, flags});
      return 1;
    }
  } toolkit;
  // Emptying the parentheses is the simplest way to force a message. The library is kept, while
  // the command name, return type, entry name and remark all come out blank.
  const std::string page =
      text::Replace(kExamplePage, "(ByVal hPanel As Long, ByVal lpText As String)", "()");
  EXPECT_EQ(ConvertDeclaration(page, toolkit),
            Lines({".版本 2", "", ".DLL命令 , , \"demo32\", \"\", , "}));
  EXPECT_EQ(toolkit.boxes, (std::vector<Message>{{kListMessage, 0}}));
}

// `what` also becomes the test's name, so it must be unique within its table. The messages are
// texts only, because the test expects flags of 0 for each of them.
struct Case {
  const char* what;
  std::string page;
  std::string expected;
  std::vector<std::string> messages;
};

// Without this GoogleTest would print a failing case as raw bytes, since the struct has no output
// operator.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.what;
}

// The fixed start of every result that is not empty: the version line, a blank line and the
// command. Parameter lines are appended after it.
std::string Head(const std::string& commandLine) {
  return Lines({".版本 2", "", commandLine});
}

// `returns` brings its own leading space and the word As, so a case can pass " As Long", a bare "
// As" with no type after it, or nothing.
std::string Decl(const std::string& name, const std::string& lib, const std::string& entry,
                 const std::string& params, const std::string& returns) {
  return "Declare Function " + name + " Lib &quot;" + lib + "&quot; Alias &quot;" + entry +
         "&quot; (" + params + ")" + returns;
}

std::vector<Case> Cases() {
  std::vector<Case> cases;

  // A page that is not about a function gives an empty result and no message, so the caller can
  // tell it from a declaration that failed to parse.
  cases.push_back({"category page without the parameter table heading",
                   Lines({"<html><body>", "<a href=\"ctr_msg1.htm\">消息</a>", "</body></html>"}),
                   "",
                   {}});
  cases.push_back({"empty page text", "", "", {}});
  // The replacement also hits the end of "类型及说明". The heading is looked for while the tags are
  // still in place, so a mark inside it makes the page count as one without a parameter table.
  cases.push_back({"keyword mark splits the heading",
                   text::Replace(kExamplePage, "说明", KeywordMark("说明")),
                   "",
                   {}});

  // The page does have a description, yet the remark stays blank: once the list is missing, only
  // the library is filled in.
  cases.push_back(
      {"empty parameter list",
       FunctionPage(
           {"GetTickCount", Decl("GetTickCount", "kernel32", "GetTickCount", "", " As Long"), {}}),
       Head(".DLL命令 , , \"kernel32\", \"\", , "),
       {kListMessage}});
  cases.push_back({"no parentheses",
                   FunctionPage({"GetTickCount",
                                 "Declare Function GetTickCount Lib &quot;kernel32&quot; Alias "
                                 "&quot;GetTickCount&quot; As Long",
                                 {}}),
                   Head(".DLL命令 , , \"kernel32\", \"\", , "),
                   {kListMessage}});

  // The name is the word in front of the opening parenthesis. With an alias that is the alias;
  // without one the text there reads "demo32 (", so the library's own word ends up as command and
  // entry name.
  cases.push_back({"no Alias: command and entry name are the library's word",
                   FunctionPage({"FlashPanel",
                                 "Declare Function FlashPanel Lib &quot;demo32&quot; (ByVal "
                                 "hPanel As Long) As Long",
                                 {{"hPanel", "Long，面板的句柄"}}}),
                   Head(".DLL命令 demo32, 整数型, \"demo32\", \"demo32\", , " + kExampleRemark) +
                       Lines({"    .参数 hPanel,整数型, , Long，面板的句柄"}),
                   {}});

  // A missing return type blanks the name, the type and the entry name but does not stop the
  // conversion. The remark and both parameters still come through, and no message is shown, unlike
  // the case of a missing list.
  cases.push_back(
      {"no As before the description: no name, no return type",
       FunctionPage({"FlashPanel",
                     "Declare Sub FlashPanel Lib &quot;demo32&quot; Alias &quot;FlashPanelA&quot; "
                     "(ByVal hPanel As Long, ByVal lpText As String)",
                     kExampleParts.rows}),
       Head(".DLL命令 , , \"demo32\", \"\", , " + kExampleRemark) +
           Lines({"    .参数 hPanel,整数型, , Long，面板的句柄",
                  "    .参数 lpText,文本型, , String，显示的文字"}),
       {}});

  // Here As is present with nothing behind it, so the split succeeds and gives an empty type,
  // which is treated like Long.
  cases.push_back(
      {"empty return type maps to the integer type",
       FunctionPage({"FlashPanel",
                     Decl("FlashPanel", "demo32", "FlashPanelA", "ByVal hPanel As Long", " As"),
                     {{"hPanel", "Long，面板的句柄"}}}),
       Head(".DLL命令 FlashPanelA, 整数型, \"demo32\", \"FlashPanelA\", , " + kExampleRemark) +
           Lines({"    .参数 hPanel,整数型, , Long，面板的句柄"}),
       {}});

  // Integer and RECT have no counterpart in the type mapping and pass through as they are. A
  // parameter without ByVal needs no special care, as its name already stands alone.
  cases.push_back(
      {"ByVal missing; other return types come back unchanged",
       FunctionPage({"GetPanelRect",
                     Decl("GetPanelRect", "demo32", "GetPanelRect",
                          "ByVal hPanel As Long, lpRect As RECT", " As Integer"),
                     {{"hPanel", "Long，面板的句柄"}, {"lpRect", "RECT，接收面板的矩形"}}}),
       Head(".DLL命令 GetPanelRect, Integer, \"demo32\", \"GetPanelRect\", , " + kExampleRemark) +
           Lines({"    .参数 hPanel,整数型, , Long，面板的句柄",
                  "    .参数 lpRect,RECT, , RECT，接收面板的矩形"}),
       {}});

  // Only ByVal is removed, and the spaces then close up, so "ByRef lpRect" turns into ByReflpRect.
  // That name is not in the table, which leaves one match for two parameters. All remarks then
  // fall back to placeholders, even that of hPanel, whose row is there.
  cases.push_back(
      {"another word in front of a name stays glued to it, and no remark is matched",
       FunctionPage({"GetPanelRect",
                     Decl("GetPanelRect", "demo32", "GetPanelRect",
                          "ByVal hPanel As Long, ByRef lpRect As RECT", " As Long"),
                     {{"hPanel", "Long，面板的句柄"}, {"lpRect", "RECT，接收面板的矩形"}}}),
       Head(".DLL命令 GetPanelRect, 整数型, \"demo32\", \"GetPanelRect\", , " + kExampleRemark) +
           Lines({"    .参数 hPanel,整数型, , 备注1" + kPlaceholder,
                  "    .参数 ByReflpRect,RECT, , 备注2" + kPlaceholder}),
       {}});

  {
    // Ten parameters: the placeholders of 1 and 10 must not be taken for each other.
    const std::vector<std::string> names = {"nA", "nB", "nC", "nD", "nE",
                                            "nF", "nG", "nH", "nI", "nJ"};
    std::string params;
    std::vector<testing::ParamRow> rows;
    std::string lines;
    // Remarks count from 1 like the placeholders. "备注1" is also the start of "备注10", so a plain
    // replacement of the first would damage the tenth and leave a stray 0 behind it.
    for (std::size_t i = 0; i < names.size(); ++i) {
      const std::string remark = "Long，第" + std::to_string(i + 1) + "个";
      params += (i ? ", ByVal " : "ByVal ") + names[i] + " As Long";
      rows.push_back({names[i], remark});
      // The line end is written by hand because these lines do not pass through Lines; it has to
      // be the same CR LF.
      lines += "    .参数 " + names[i] + ",整数型, , " + remark + "\r\n";
    }
    cases.push_back(
        {"ten parameters",
         FunctionPage(
             {"PanelTen", Decl("PanelTen", "demo32", "PanelTen", params, " As Long"), rows}),
         Head(".DLL命令 PanelTen, 整数型, \"demo32\", \"PanelTen\", , " + kExampleRemark) + lines,
         {}});
  }

  // Reading normally starts behind the first quote mark. Without one, four bytes are still
  // dropped: "xyzwdemo32 FlashPanel" becomes "demo32 FlashPanel", which then splits as usual. The
  // remark is just "闪烁。" because the page has no return value cell.
  cases.push_back(
      {"no &quot;: the first four bytes of the stripped text go",
       "<td>xyzwdemo32 FlashPanel (ByVal hPanel As Long) As Long</td> <td>说明</td> "
       "<td>闪烁</td> <td>参数表</td> <td>类型及说明</td>  <td>hPanel</td> <td>Long，句柄</td> ",
       Head(".DLL命令 FlashPanel, 整数型, \"demo32\", \"FlashPanel\", , 闪烁。") +
           Lines({"    .参数 hPanel,整数型, , Long，句柄"}),
       {}});

  // The text in front holds a complete declaration with quote marks of its own. If it counted, the
  // library would come out as bogus instead of demo32.
  cases.push_back({"text in front of the first tag never counts",
                   "Declare Function Bogus Lib &quot;bogus&quot; Alias &quot;Bogus&quot; (ByVal "
                   "q As Long) As Long" +
                       kExamplePage,
                   kExampleDeclaration,
                   {}});

  // The replacement ignores case but puts in lower case "as", so every " As " of the declaration
  // reads " as " once the tags are gone, and the split looks for the exact spelling. The list
  // itself is still found, hence the parameter message and not the list message, and the remark
  // survives.
  cases.push_back({"keyword mark \"as\": no As split succeeds",
                   text::Replace(kExamplePage, "as", KeywordMark("as"), text::Case::Ignore),
                   Head(".DLL命令 , , \"demo32\", \"\", , " + kExampleRemark),
                   {kParamMessage}});

  // Words inside longer identifiers are not taken for the words the declaration is cut at.
  cases.push_back({"entry name holding As",
                   FunctionPage({"GetAsyncKeyState",
                                 Decl("GetAsyncKeyState", "user32", "GetAsyncKeyState",
                                      "ByVal vKey As Long", " As Integer"),
                                 {{"vKey", "Long，虚拟键码"}},
                                 "读取按键的状态",
                                 "Integer，按键状态"}),
                   Head(".DLL命令 GetAsyncKeyState, Integer, \"user32\", \"GetAsyncKeyState\", , "
                        "读取按键的状态。返回值Integer，按键状态。") +
                       Lines({"    .参数 vKey,整数型, , Long，虚拟键码"}),
                   {}});
  // Cutting at the bare letters "As" would break bAsync into "b" and "ync", so the word has to
  // stand alone to count.
  cases.push_back(
      {"parameter name holding As",
       FunctionPage({"SetPanelMode",
                     Decl("SetPanelMode", "demo32", "SetPanelMode",
                          "ByVal hPanel As Long, ByVal bAsync As Long", " As Long"),
                     {{"hPanel", "Long，面板的句柄"}, {"bAsync", "Long，非零表示异步"}}}),
       Head(".DLL命令 SetPanelMode, 整数型, \"demo32\", \"SetPanelMode\", , " + kExampleRemark) +
           Lines({"    .参数 hPanel,整数型, , Long，面板的句柄",
                  "    .参数 bAsync,整数型, , Long，非零表示异步"}),
       {}});
  cases.push_back(
      {"parameter name holding a tag remnant",
       FunctionPage({"SetPanelWidth",
                     Decl("SetPanelWidth", "demo32", "SetPanelWidth",
                          "ByVal hPanel As Long, ByVal nWidth As Long", " As Long"),
                     {{"hPanel", "Long，面板的句柄"}, {"nWidth", "Long，新的宽度"}}}),
       Head(".DLL命令 SetPanelWidth, 整数型, \"demo32\", \"SetPanelWidth\", , " + kExampleRemark) +
           Lines({"    .参数 hPanel,整数型, , Long，面板的句柄",
                  "    .参数 nWidth,整数型, , Long，新的宽度"}),
       {}});
  // Replacing x wherever it occurs would also change the start of xSrc, and the second name could
  // then no longer be found. Names therefore have to match as whole words.
  cases.push_back(
      {"parameter name inside another parameter's name",
       FunctionPage({"CopyPanel",
                     Decl("CopyPanel", "demo32", "CopyPanel", "ByVal x As Long, ByVal xSrc As Long",
                          " As Long"),
                     {{"x", "Long，目标的横坐标"}, {"xSrc", "Long，来源的横坐标"}}}),
       Head(".DLL命令 CopyPanel, 整数型, \"demo32\", \"CopyPanel\", , " + kExampleRemark) +
           Lines({"    .参数 x,整数型, , Long，目标的横坐标",
                  "    .参数 xSrc,整数型, , Long，来源的横坐标"}),
       {}});
  return cases;
}

// Holds no state of its own; it only gives both case tables a common test to run through.
class ConvertDeclarationCase : public ::testing::TestWithParam<Case> {};

TEST_P(ConvertDeclarationCase, GivesTheWholeExpectedOutput) {
  const Case& expected = GetParam();
  const Conversion c = Convert(expected.page);
  EXPECT_EQ(c.result, expected.expected);
  std::vector<Message> messages;
  // Adds the flags of 0 to the expected texts, so that text, flags, order and number of messages
  // are compared in one step.
  for (const std::string& m : expected.messages) messages.push_back({m, 0});
  EXPECT_EQ(c.messages, messages);
}

// Test names may hold only letters, digits and underscores, so every other character is replaced:
// "no parentheses" becomes "no_parentheses". The cast is needed because isalnum is undefined for
// negative char values.
INSTANTIATE_TEST_SUITE_P(Pages, ConvertDeclarationCase, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string name;
                           for (const char* p = info.param.what; *p; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

TEST(ConvertDeclaration, KeepsTheLinesBeforeAParameterThatDoesNotSplit) {
  // "lpText String" has no "As": the first line stays and, with three parameters counted but only
  // one name replaced, no remark can be matched.
  const Conversion c = Convert(
      FunctionPage({"FlashPanel",
                    Decl("FlashPanel", "demo32", "FlashPanelA",
                         "ByVal hPanel As Long, ByVal lpText String, ByVal n As Long", " As Long"),
                    kExampleParts.rows}));
  // The parameter n is well formed but never reached: the work stops at the first parameter that
  // does not split, and the lines written before it are kept.
  EXPECT_EQ(c.result,
            Head(".DLL命令 FlashPanelA, 整数型, \"demo32\", \"FlashPanelA\", , " + kExampleRemark) +
                Lines({"    .参数 hPanel,整数型, , 备注1" + kPlaceholder}));
  EXPECT_EQ(c.messages, (std::vector<Message>{{kParamMessage, 0}}));
}

// FlashPanel's declaration with a parameter list of the case's own.
std::string PanelPage(const std::string& params, std::vector<testing::ParamRow> rows = {}) {
  // Name, alias, library and return type are fixed and valid, so whatever goes wrong is due to the
  // parameter list or its rows.
  return FunctionPage({"FlashPanel",
                       Decl("FlashPanel", "demo32", "FlashPanelA", params, " As Long"),
                       std::move(rows)});
}

// A page of single cells parted by a space; `heading` is the cell that holds "类型及说明".
std::string HeadingPage(const std::string& heading) {
  // The page begins with a tag because text in front of the first one is ignored. It has no return
  // value cell, which is why the remark that goes with it is only "闪烁。".
  return "<td>&quot;demo32&quot; FlashPanel (ByVal hPanel As Long) As Long</td> <td>说明</td> "
         "<td>闪烁</td> <td>参数表</td> <td>" +
         heading + "</td> <td>Long，句柄</td> ";
}

// Declarations taken apart only in part: the message each shows and what it keeps.
std::vector<Case> FailureCases() {
  // When a single parameter fails, the command line is already complete and stays so. A failed
  // list, by contrast, leaves its name, type and remark blank.
  const std::string panelLine =
      ".DLL命令 FlashPanelA, 整数型, \"demo32\", \"FlashPanelA\", , " + kExampleRemark;
  const std::string headingLine =
      ".DLL命令 FlashPanel, 整数型, \"demo32\", \"FlashPanel\", , 闪烁。";
  // Three outcomes are told apart here: no usable list shows the list message, a parameter that
  // does not split shows the parameter message, and remarks that cannot be matched show none and
  // leave numbered placeholders.
  return {
      {"a list of spaces only",
       PanelPage(" "),
       Head(".DLL命令 , , \"demo32\", \"\", , "),
       {kListMessage}},
      // The reduced text "demo32 ()类型及说明" splits on its one space into two pieces only.
      {"two pieces: no library",
       "<p>&quot;demo32 ()类型及说明",
       Head(".DLL命令 , , \"\", \"\", , "),
       {kListMessage}},
      {"a parameter without its type",
       PanelPage("ByVal x As", {{"x", "Long，横坐标"}}),
       Head(panelLine),
       {kParamMessage}},
      {"a parameter with two As",
       PanelPage("ByVal a As b As c", {{"a", "Long，横坐标"}}),
       Head(panelLine),
       {kParamMessage}},
      // More markers than parameters: no description can be matched to its parameter.
      {"a name that occurs twice",
       PanelPage("ByVal hPanel As Long, ByVal lpText As String",
                 {{"hPanel", "Long，面板的句柄"}, {"lpText", "String，写在 hPanel 上的文字"}}),
       Head(panelLine) + Lines({"    .参数 hPanel,整数型, , 备注1" + kPlaceholder,
                                "    .参数 lpText,文本型, , 备注2" + kPlaceholder}),
       {}},
      // The byte after the heading is dropped, and with it the first byte of the name.
      {"a name right after the heading",
       HeadingPage("类型及说明hPanel"),
       Head(headingLine) + Lines({"    .参数 hPanel,整数型, , 备注1" + kPlaceholder}),
       {}},
      {"one byte between heading and name",
       HeadingPage("类型及说明 hPanel"),
       Head(headingLine) + Lines({"    .参数 hPanel,整数型, , Long，句柄"}),
       {}},
  };
}

// No name generator is given, so these tests are numbered by their place in the table. The prefix
// must differ from Pages, as both belong to the same test suite.
INSTANTIATE_TEST_SUITE_P(FailurePaths, ConvertDeclarationCase, ::testing::ValuesIn(FailureCases()));

}  // namespace
}  // namespace velmora::convert
