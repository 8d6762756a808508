#pragma once
// Function pages in the shape the documentation uses, as ShowPage writes them into the page file:
// CR LF line breaks and the page's name wrapped in the red-on-yellow name mark.
#include <initializer_list>
#include <string>
#include <vector>

#include "text/text.h"

namespace velmora::convert::testing {

inline std::string Lines(std::initializer_list<std::string> lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

inline std::string NameMark(const std::string& name) {
  return "<font style='color:red;background-color:#ffff66'>" + name + "</font>";
}

inline std::string KeywordMark(const std::string& keyword) {
  return "<B style='color:black;background-color:#ffff66'>" + keyword + "</b>";
}

struct ParamRow {
  std::string name;
  std::string typeAndDescription;
};

struct FunctionPageParts {
  std::string name;         // marked wherever it occurs
  std::string declaration;  // the cell's text, e.g. "Declare Function ... As Long"
  std::vector<ParamRow> rows;
  std::string description = "让面板闪烁一次";
  std::string returnValue = "Long，非零表示成功";
};

inline std::string Row(const std::string& cell) {
  return Lines({"   <tr>", "     <td>" + cell + "</td>", "   </tr>"});
}

// The page as the documentation holds it, before ShowPage marks anything.
inline std::string FunctionPageHtml(const FunctionPageParts& parts) {
  std::string page =
      Lines({" <table width=\"100%\">"}) + Row("声明") +
      Lines({"   <tr>", "     <td><div align=\"left\">" + parts.declaration + "</div></td>",
             "   </tr>"}) +
      Row("说明") + Row(parts.description) + Row("返回值") + Row(parts.returnValue) +
      Row("参数表") +
      Lines({"   <tr>", "     <td>参数</td>", "     <td>类型及说明</td>", "   </tr>"});
  for (const ParamRow& row : parts.rows) {
    page += Lines({"   <tr>", "     <td>" + row.name + "</td>",
                   "     <td>" + row.typeAndDescription + "</td>", "   </tr>"});
  }
  return page + Row("注解") + Row("仅作示例") +
         Lines({" </table>", " <p><a href=\"#\">Top</a></p>"});
}

inline std::string FunctionPage(const FunctionPageParts& parts) {
  return text::Replace(FunctionPageHtml(parts), parts.name, NameMark(parts.name));
}

}  // namespace velmora::convert::testing
