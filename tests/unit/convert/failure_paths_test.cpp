// The ways a declaration comes apart only in part: which message it shows, which fields stay
// empty and when the parameter remarks keep their placeholders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/convert.h"
#include "unit/convert/function_page.h"

namespace velmora::convert {
namespace {

using testing::FunctionPage;
using testing::Lines;

const std::string kListMessage = "该函数特殊，分析出错，请告诉我函数名称以便优化程序。";
const std::string kParamMessage = "该函数特殊，参数分析出错，请告诉我函数名称以便优化程序。";
const std::string kPlaceholder = "无法读取，请您提供该API名报易BBS中ID号dravo完善。";
const std::string kRemark = "让面板闪烁一次。返回值Long，非零表示成功。";

std::string Head(const std::string& commandLine) {
  return Lines({".版本 2", "", commandLine});
}

std::string PanelPage(const std::string& params, std::vector<testing::ParamRow> rows = {}) {
  return FunctionPage({"FlashPanel",
                       "Declare Function FlashPanel Lib &quot;demo32&quot; Alias "
                       "&quot;FlashPanelA&quot; (" +
                           params + ") As Long",
                       std::move(rows)});
}

// A page of single cells parted by a space; `heading` is the cell that holds "类型及说明".
std::string HeadingPage(const std::string& heading) {
  return "<td>&quot;demo32&quot; FlashPanel (ByVal hPanel As Long) As Long</td> <td>说明</td> "
         "<td>闪烁</td> <td>参数表</td> <td>" +
         heading + "</td> <td>Long，句柄</td> ";
}

TEST(ConvertDeclarationFailure, ShowsItsMessageAndKeepsWhatItHas) {
  const std::string panelLine =
      ".DLL命令 FlashPanelA, 整数型, \"demo32\", \"FlashPanelA\", , " + kRemark;
  const std::string headingLine =
      ".DLL命令 FlashPanel, 整数型, \"demo32\", \"FlashPanel\", , 闪烁。";
  const struct Case {
    const char* what;
    std::string page;
    std::string result;
    std::vector<std::string> messages;
  } cases[] = {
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
  for (const Case& c : cases) {
    std::vector<std::string> messages;
    const std::string result = ConvertDeclaration(c.page, [&](const std::string& text, int flags) {
      EXPECT_EQ(flags, 0) << c.what;
      messages.push_back(text);
    });
    EXPECT_EQ(result, c.result) << c.what;
    EXPECT_EQ(messages, c.messages) << c.what;
  }
}

}  // namespace
}  // namespace velmora::convert
