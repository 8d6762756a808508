/*
 * Generates the HTML cells of the category index and the style sheet that goes with such pages,
 * both from tables fixed at compile time. Each function joins its table's entries in order into a
 * new string, with CRLF line ends. Neither reads program state, so the results are the same at
 * every call.
 */
#include "ui/category_list.h"

#include <array>

namespace velmora::ui {
namespace {

struct Category {
  const char* pageName;
  const char* title;
  const char* count;  // fixed text: nothing counts the pages
};

// The array size must equal the number of rows: a larger one compiles but leaves null pointers in
// the extra entries, which the string appends below would then read. Row order is display order.
constexpr std::array<Category, 13> kCategories{{
    {"ctr_msg1", "控件与消息函数", "共91个函数"},
    {"hard_sys1", "硬件与系统函数", "共98个函数"},
    {"hdc1", "设备场景函数", "共73个函数"},
    {"plot1", "绘图函数", "共105个函数"},
    {"graph1", "位图、图标和光栅运算函数", "共39个函数"},
    {"menu1", "菜单函数", "共37个函数"},
    {"txt_fon1", "文本和字体函数", "共41个函数"},
    {"print1", "打印函数", "共66个函数"},
    {"files1", "文件处理函数", "共118个函数"},
    {"course1", "进程和线程函数", "共76个函数"},
    {"memory1", "内存、字符串、结构及资源函数", "现有34个函数"},
    {"Win_msg1", "Windows消息函数", "共11个函数"},
    {"api_net1", "网络函数", "共14个函数"},
}};

constexpr const char* kCrLf = "\r\n";

}  // namespace

std::string CategoryListHtml() {
  std::string html;
  // The event name repeats the value of kIndexPageName in store/page_marks.h, so the two have to
  // change together.
  html +=
      "<td width=\"100%\"><b><a event=\"apiindex\"><font color=\"#FF0000\">［类 "
      "别］</font></a></b></td>";
  html += kCrLf;
  html += "<tr>";
  html += kCrLf;
  bool first = true;
  for (const Category& category : kCategories) {
    // Each category already ends its last line, so this extra break puts an empty line between two
    // categories, with none before the first or after the last.
    if (!first) html += kCrLf;
    first = false;
    html += "<td width=\"50%\"><a event=\"";
    // Table texts go in unescaped: a double quote in a page name would end the event attribute
    // early.
    html += category.pageName;
    html += "\">";
    html += category.title;
    html += "</a></td>";
    html += kCrLf;
    html += "<td width=\"50%\">";
    html += category.count;
    html += "</td>";
    html += kCrLf;
  }
  return html;
}

std::string CategoryListStyleSheet() {
  // As with the categories, the size must match the number of rules, since a missing one would be
  // a null pointer in the loop below.
  constexpr std::array<const char*, 17> kRules{{
      "body { font-size: 9pt; color: black; font-family: \"宋体\", Verdana; }",
      "p { font-size: 9pt; color: black; font-family: \"宋体\", Verdana; }",
      "h1 { font-size: 14pt; color: black; font-family: \"宋体\", Verdana; font-weight: bold; }",
      "h2 { font-size: 13pt; color: #ff9900; font-family: \"宋体\", Verdana; font-weight: bold; }",
      "h3 { font-size: 12pt; color: #ff9900; font-family: \"宋体\", Arial; font-weight: bold; }",
      "h4 { font-size: 10pt; color: black; font-family: \"宋体\", Verdana; font-weight: bold; }",
      "h5 { font-size: 9pt; color: #ff9900; font-family: \"宋体\", Verdana; font-weight: bold; }",
      "h6 { font-size: 65%; color: #626262; font-family: \"宋体\", Verdana; font-weight: normal; }",
      "pre { font-size: 9pt; font-family: \"宋体\", \"Courier\"; background: #fbedbb; }",
      "code { color: #990000; font-family: \"宋体\", Arial; }",
      "a:link { color: red; text-decoration: none; }",
      "a:hover { color: blue; text-decoration: underline; }",
      "sub { font-size: 65%; vertical-align: bottom; }",
      "sup { font-size: 65%; vertical-align: top; }",
      "big { font-size: 125%; }",
      "small { font-size: 75%; }",
      ".comment { color: green; }",
  }};
  std::string sheet;
  for (const char* rule : kRules) {
    sheet += rule;
    sheet += kCrLf;
  }
  return sheet;
}

}  // namespace velmora::ui
