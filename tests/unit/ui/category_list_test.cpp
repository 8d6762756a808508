// The category list: its links and the event names they report, its layout of cells, and the
// style sheet it is shown with.
#include "ui/category_list.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms.h"
#include "ui/forms.h"

namespace velmora::ui {
namespace {

// Each link's text with its event name, in document order, read as the box reads them.
std::vector<std::pair<std::string, std::string>> Links(const std::string& html) {
  std::vector<std::pair<std::string, std::string>> links;
  // The pattern ends with the opening quote, so its match position plus its length is the first
  // character of the event name.
  const std::string open = "<a event=\"";
  // Restarting one character further on still lands inside the tag just read. The pattern cannot
  // overlap itself, so a link is not listed twice.
  for (std::size_t at = html.find(open); at != std::string::npos; at = html.find(open, at + 1)) {
    const std::size_t nameStart = at + open.size();
    const std::size_t nameEnd = html.find('"', nameStart);
    // The search for the end of the tag begins at the quote that closes the name, so a '>' inside
    // the name would not be taken for it. The tag has to be closed for the text to start in the
    // right place.
    const std::size_t textStart = html.find('>', nameEnd) + 1;
    const std::size_t textEnd = html.find("</a>", textStart);
    std::string text = html.substr(textStart, textEnd - textStart);
    // The first link's text sits inside a font element.
    while (text.find('<') != std::string::npos) {
      // One pass removes one tag, from '<' through its '>'. A text wrapped in a single font
      // element takes two passes, one for the opening tag and one for the closing tag, and the
      // words between stay as they are.
      const std::size_t tagStart = text.find('<');
      text.erase(tagStart, text.find('>', tagStart) - tagStart + 1);
    }
    links.emplace_back(text, html.substr(nameStart, nameEnd - nameStart));
  }
  return links;
}

// Counts overlapping matches too, because the search moves on by one character and not by the
// length of the part. Three CR LF pairs in a row therefore hold the double line end twice.
std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

TEST(CategoryListTest, LinksReportTheirCategoryPageNames) {
  const auto links = Links(CategoryListHtml());
  // The order matters as well as the pairs: the vectors are compared element by element, the head
  // link first and then the thirteen categories.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"［类 别］", "apiindex"},       {"控件与消息函数", "ctr_msg1"},
      {"硬件与系统函数", "hard_sys1"}, {"设备场景函数", "hdc1"},
      {"绘图函数", "plot1"},           {"位图、图标和光栅运算函数", "graph1"},
      {"菜单函数", "menu1"},           {"文本和字体函数", "txt_fon1"},
      {"打印函数", "print1"},          {"文件处理函数", "files1"},
      {"进程和线程函数", "course1"},   {"内存、字符串、结构及资源函数", "memory1"},
      {"Windows消息函数", "Win_msg1"}, {"网络函数", "api_net1"},
  };
  EXPECT_EQ(links, expected);
}

TEST(CategoryListTest, TheHeadCellIsABoldRedLinkAcrossTheWholeWidth) {
  const std::string html = CategoryListHtml();
  const std::string firstLine = html.substr(0, html.find("\r\n"));
  // Position 0 means the markup opens with the cell itself, with no row tag in front of it.
  EXPECT_EQ(firstLine.find("<td width=\"100%\">"), 0u);
  EXPECT_NE(firstLine.find("<b>"), std::string::npos);
  EXPECT_NE(firstLine.find("color=\"#FF0000\""), std::string::npos);
  EXPECT_NE(firstLine.find("event=\"apiindex\""), std::string::npos);
  // Eight characters are one CR LF, the four of the row tag and another CR LF, so the first
  // category row must follow the head cell directly.
  EXPECT_EQ(html.substr(firstLine.size(), 8), "\r\n<tr>\r\n");
}

TEST(CategoryListTest, EachCategoryIsTwoHalfCellsAndPairsArePartedByEmptyLines) {
  const std::string html = CategoryListHtml();
  // Thirteen categories with a name cell and a count cell make 26. The head cell is 100% wide and
  // is not counted.
  EXPECT_EQ(Count(html, "<td width=\"50%\">"), 26u);
  // Twelve empty lines are the gaps between thirteen pairs, so there is none before the first pair
  // or after the last.
  EXPECT_EQ(Count(html, "\r\n\r\n"), 12u);
  EXPECT_NE(html.find("<td width=\"50%\">共91个函数</td>"), std::string::npos);
  EXPECT_NE(html.find("<td width=\"50%\">现有34个函数</td>"), std::string::npos);
  EXPECT_EQ(html.find("<table"), std::string::npos);
  // The size is in bytes, and a Chinese character takes several. A changed word, space or line end
  // usually moves this number.
  EXPECT_EQ(html.size(), 1329u);
  // Every line ends in CR LF.
  EXPECT_EQ(Count(html, "\n"), Count(html, "\r\n"));
  // Together with the check above, this rules out a lone CR as well as a lone LF.
  EXPECT_EQ(Count(html, "\r"), Count(html, "\r\n"));
}

TEST(CategoryListTest, TheStyleSheetHasEveryRule) {
  std::map<std::string, std::string> rules;
  const std::string sheet = CategoryListStyleSheet();
  // Whatever follows the last '}' holds no further '{', so the search fails there and the break
  // ends the loop.
  for (std::size_t at = 0; at < sheet.size();) {
    const std::size_t open = sheet.find('{', at);
    const std::size_t close = sheet.find('}', open);
    if (open == std::string::npos || close == std::string::npos) break;
    std::string selector = sheet.substr(at, open - at);
    // From the second rule on, the selector begins with the line end left over after the previous
    // '}'. Without this trim the map keys would not match the expected names.
    selector.erase(0, selector.find_first_not_of(" \r\n"));
    selector.erase(selector.find_last_not_of(' ') + 1);
    // A selector that occurs twice keeps its last body here, so the size comparison below counts
    // distinct selectors.
    rules[selector] = sheet.substr(open + 1, close - open - 1);
    at = close + 1;
  }
  const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
      {"body", {"font-size: 9pt", "color: black", "\"宋体\", Verdana"}},
      {"p", {"font-size: 9pt", "color: black", "\"宋体\", Verdana"}},
      {"h1", {"font-size: 14pt", "color: black", "\"宋体\", Verdana", "bold"}},
      {"h2", {"font-size: 13pt", "color: #ff9900", "\"宋体\", Verdana", "bold"}},
      {"h3", {"font-size: 12pt", "color: #ff9900", "\"宋体\", Arial", "bold"}},
      {"h4", {"font-size: 10pt", "color: black", "\"宋体\", Verdana", "bold"}},
      {"h5", {"font-size: 9pt", "color: #ff9900", "\"宋体\", Verdana", "bold"}},
      {"h6", {"font-size: 65%", "color: #626262", "\"宋体\", Verdana", "font-weight: normal"}},
      {"pre", {"font-size: 9pt", "\"宋体\", \"Courier\"", "#fbedbb"}},
      {"code", {"color: #990000", "\"宋体\", Arial"}},
      {"a:link", {"color: red", "text-decoration: none"}},
      {"a:hover", {"color: blue", "text-decoration: underline"}},
      {"sub", {"font-size: 65%", "vertical-align: bottom"}},
      {"sup", {"font-size: 65%", "vertical-align: top"}},
      {"big", {"font-size: 125%"}},
      {"small", {"font-size: 75%"}},
      {".comment", {"color: green"}},
  };
  EXPECT_EQ(rules.size(), expected.size());
  for (const auto& [selector, parts] : expected) {
    ASSERT_EQ(rules.count(selector), 1u) << selector;
    for (const std::string& part : parts) {
      // The parts are looked for anywhere in the body, so the order and spacing of the
      // declarations are free. A body may also hold more than the parts listed.
      EXPECT_NE(rules[selector].find(part), std::string::npos) << selector << ": " << part;
    }
  }
}

TEST(CategoryListTest, TheBoxHoldsTheListAndItsStyleSheet) {
  const platform::WindowSpec main = MainWindowSpec();
  for (const platform::ControlSpec& control : main.controls) {
    if (control.name != "简单超文本框1") continue;
    EXPECT_EQ(control.html, CategoryListHtml());
    EXPECT_EQ(control.styleSheet, CategoryListStyleSheet());
    // Leaving at the first match means the failure below is reached just when no control has that
    // name.
    return;
  }
  FAIL() << "no category box";
}

TEST(CategoryListTest, EachCategoryLinkIsFollowedByItsOwnCountText) {
  const std::string html = CategoryListHtml();
  const std::pair<const char*, const char*> counts[] = {
      {"ctr_msg1", "共91个函数"}, {"hard_sys1", "共98个函数"}, {"hdc1", "共73个函数"},
      {"plot1", "共105个函数"},   {"graph1", "共39个函数"},    {"menu1", "共37个函数"},
      {"txt_fon1", "共41个函数"}, {"print1", "共66个函数"},    {"files1", "共118个函数"},
      {"course1", "共76个函数"},  {"memory1", "现有34个函数"}, {"Win_msg1", "共11个函数"},
      {"api_net1", "共14个函数"},
  };
  const std::string countCell = "<td width=\"50%\">";
  for (const auto& [pageName, count] : counts) {
    // The closing quote and '>' belong to the search text, so a page name has to match in full and
    // not as the beginning of a longer one.
    const std::size_t link = html.find("<a event=\"" + std::string(pageName) + "\">");
    ASSERT_NE(link, std::string::npos) << pageName;
    // The link sits inside its own half cell, whose opening tag lies before it. The next half cell
    // after the link is therefore the one with the count.
    const std::size_t cell = html.find(countCell, link) + countCell.size();
    EXPECT_EQ(html.substr(cell, html.find("</td>", cell) - cell), count) << pageName;
  }
}

}  // namespace
}  // namespace velmora::ui
