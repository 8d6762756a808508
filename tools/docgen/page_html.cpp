#include "page_html.h"

#include <algorithm>

#include "page_order.h"
#include "remark_prose.h"
#include "text/text.h"

namespace velmora::docgen {
namespace {

constexpr const char* kHead =
    "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">\r\n"
    "<style type=\"text/css\">\r\n"
    "body { font-size: 9pt; }\r\n"
    "td { font-size: 9pt; }\r\n"
    "</style>\r\n"
    "</head>\r\n"
    "<body>\r\n";
constexpr const char* kTableOpen =
    " <table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\r\n";
constexpr const char* kTableClose = " </table>\r\n";
constexpr const char* kTop = " <p><a href=\"#\">Top</a></p>\r\n";
// The forward link's text is directly followed by "</a>": the keyword pass puts its note there.
constexpr const char* kSteps =
    " <p><a href=\"后退.htm\">后退</a>&nbsp;&nbsp;<a href=\"前进.htm\">前进</a></p>\r\n";
constexpr const char* kTail = "</body>\r\n</html>\r\n";

// Text for an element's content: the few characters that would start markup are escaped; an "&"
// that starts no reference stays as it is, so the converter's remarks keep it plain.
std::string Escape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (text::CharacterLength(text, i) == 2) {  // its second byte is no markup
      out += c;
      out += text[++i];
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else if (c == '&' && i + 1 < text.size() &&
               (std::isalnum(static_cast<unsigned char>(text[i + 1])) || text[i + 1] == '#')) {
      out += "&amp;";
    } else if (c == '\n' && (i == 0 || text[i - 1] != '\r')) {
      out += "<br>\r\n";
    } else {
      out += c;
    }
  }
  return out;
}

std::string Heading(const std::string& title) {
  return "<p><b>" + Escape(title) + "</b></p>\r\n";
}

// One table row with one cell per text, each tag on its own line as the converter expects. A
// lone cell spans the table's two columns, so headings and texts use the page's whole width.
std::string Row(std::initializer_list<std::string> cells) {
  std::string out = "   <tr>\r\n";
  const char* open = cells.size() == 1 ? "     <td colspan=\"2\">" : "     <td>";
  for (const std::string& cell : cells) out += open + cell + "</td>\r\n";
  return out + "   </tr>\r\n";
}

// A cell of the page's own text ends with a space: when the page's name ends the cell, the mark
// that the program puts around it is then followed by text, and the converter's tag stripping
// leaves nothing of the mark behind.
std::string CellText(const std::string& text) {
  return Escape(text) + " ";
}

std::string Link(const std::string& target, const std::string& text) {
  return "<a href=\"" + target + ".htm\">" + Escape(text) + "</a>";
}

std::string Declaration(const FunctionPage& page) {
  std::string out = page.returns.empty() ? "Declare Sub " : "Declare Function ";
  out += page.name + " Lib &quot;" + page.library + "&quot; Alias &quot;" + page.entry + "&quot; (";
  for (std::size_t i = 0; i < page.params.size(); ++i) {
    const Param& p = page.params[i];
    if (i > 0) out += ", ";
    out += (p.byval ? "ByVal " : "") + p.name + " As " + p.type;
  }
  out += ")";
  if (!page.returns.empty()) out += " As " + page.returns;
  return out;
}

}  // namespace

std::vector<const FunctionPage*> FunctionsOf(const Content& content, const std::string& key) {
  std::vector<const FunctionPage*> out;
  for (const FunctionPage& f : content.functions) {
    if (f.category == key) out.push_back(&f);
  }
  std::sort(out.begin(), out.end(), [](const FunctionPage* a, const FunctionPage* b) {
    return NameOrderLess(a->name, b->name);
  });
  return out;
}

std::string FunctionPageHtml(const FunctionPage& page, const Picture* picture) {
  std::string out = kHead;
  out += Heading(page.name);
  out += kTableOpen;
  out += Row({"声明"});
  out += Row({"<div align=\"left\">" + Declaration(page) + "</div>"});
  out += Row({"说明"});
  out += Row({CellText(WithoutFinalFullStop(page.description))});
  out += Row({"返回值"});
  out += Row({CellText(page.returnValue.empty() ? std::string("无") : page.returnValue)});
  out += Row({"参数表"});
  out += Row({"参数", "类型及说明"});
  for (const Param& p : page.params) {
    out += Row({CellText(p.name), CellText(p.type + "，" + p.description)});
  }
  if (!page.notes.empty()) {
    out += Row({"注解"});
    out += Row({CellText(page.notes)});
  }
  out += kTableClose;
  if (picture != nullptr) {
    out += " <p align=\"center\"><img src=\"" + page.picture + "\" alt=\"" + page.pictureAlt +
           "\" width=\"" + std::to_string(picture->width) + "\" height=\"" +
           std::to_string(picture->height) + "\"></p>\r\n";
  }
  out += kTop;
  if (!page.related.empty()) {
    out += " <p>相关函数：";
    for (std::size_t i = 0; i < page.related.size(); ++i) {
      if (i > 0) out += "&nbsp;&nbsp;";
      out += Link(page.related[i], page.related[i]);
    }
    out += "</p>\r\n";
  }
  out += kSteps;
  out += kTail;
  return out;
}

std::string CategoryPageHtml(const CategoryPage& page, const Content& content) {
  std::string out = kHead;
  out += Heading(page.title);
  if (!page.description.empty()) out += "<p>" + Escape(page.description) + "</p>\r\n";
  out += kTableOpen;
  out += Row({"函数", "功能"});
  for (const FunctionPage* f : FunctionsOf(content, page.name)) {
    out += Row({Link(f->name, f->name), Escape(f->summary)});
  }
  out += kTableClose;
  out += kTop;
  out += " <p>" + Link("apiindex", "回到目录") + "</p>\r\n";
  out += kSteps;
  out += kTail;
  return out;
}

std::string IndexPageHtml(const IndexPage& page, const Content& content) {
  std::string out = kHead;
  out += Heading(page.title);
  if (!page.description.empty()) out += "<p>" + Escape(page.description) + "</p>\r\n";
  out += kTableOpen;
  out += Row({"类别", "函数个数"});
  for (const std::string& key : page.categories) {
    std::string title = key;
    for (const CategoryPage& c : content.categories) {
      if (c.name == key) title = c.title;
    }
    out +=
        Row({Link(key, title), "共" + std::to_string(FunctionsOf(content, key).size()) + "个函数"});
  }
  out += kTableClose;
  out += kTop;
  out += kSteps;
  out += kTail;
  return out;
}

}  // namespace velmora::docgen
