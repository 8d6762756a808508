#include <string>
#include <vector>

#include "convert/convert.h"
#include "convert/page_reduction.h"
#include "convert/whole_word.h"
#include "platform/toolkit.h"
#include "text/text.h"

namespace velmora::convert {
namespace {

constexpr std::string_view kSectionHeading = "类型及说明";
constexpr std::string_view kParamMarker = "|分道扬镖|";
constexpr std::string_view kRemarkPlaceholder = "无法读取，请您提供该API名报易BBS中ID号dravo完善。";
constexpr std::string_view kListMessage = "该函数特殊，分析出错，请告诉我函数名称以便优化程序。";
constexpr std::string_view kParamMessage =
    "该函数特殊，参数分析出错，请告诉我函数名称以便优化程序。";

struct Declaration {
  std::string library;
  std::string commandName;
  std::string returnType;
  std::string entryName;
  std::string remark;
  std::string paramLines;
};

std::string Placeholder(int n) {
  return "备注" + std::to_string(n) + std::string(kRemarkPlaceholder);
}

// The text between the first "(" and the first ")" after it, or the empty text.
std::string ParameterList(std::string_view reduced) {
  const int open = text::Find(reduced, "(");
  if (open == -1) return {};
  const int close = text::Find(reduced, ")", open + 1);
  if (close == -1) return {};
  return text::Mid(reduced, open + 1, close - open - 1);
}

// In front of the first "说明" stand the library, the entry name, "As" and the return type; the
// parameter list is gone by now. So the command name is the last word before the first "As".
void FillCommand(std::string_view reduced, Declaration& d) {
  const auto sections = text::Split(reduced, "说明");
  if (sections.size() < 2) return;
  const auto halves = SplitAtWord(sections[0], "As");
  if (halves.size() < 2) return;
  d.returnType = MapParamType(text::Trim(halves.back()));
  const auto words = text::Split(halves[0], " ");
  for (auto word = words.rbegin(); word != words.rend(); ++word) {
    if (!text::RemoveSpaces(*word).empty()) {
      d.commandName = *word;
      d.entryName = *word;
      return;
    }
  }
}

// The function's description and its return value, up to "参数表".
void FillRemark(std::string_view reduced, Declaration& d) {
  const auto sections = text::Split(reduced, "说明");
  if (sections.size() < 2) return;
  const auto parts = text::Split(sections[1], "参数表");
  if (parts.size() < 2) return;
  d.remark = text::Replace(text::RemoveSpaces(parts[0]), "返回值", "。返回值") + "。";
}

// A parameter piece split into name and type at "As", both with their spaces removed. The pieces
// count as if the spaces had been removed before the split, but only an "As" that stands as a
// word of its own in the spaced text parts them: "hPanel As Long" parts into "hPanel" and "Long",
// while "bAsync As Long" parts only at its second "As". Splitting the space-free "hPanelAsLong"
// could not tell the two apart.
std::vector<std::string> NameAndType(std::string_view piece) {
  if (text::RemoveSpaces(piece).empty()) return {};
  std::vector<std::string> parts = SplitAtWordRaw(piece, "As");
  for (std::string& part : parts) part = text::RemoveSpaces(part);
  if (parts.size() > 1 && parts.back().empty()) parts.pop_back();
  return parts;
}

// Writes one line per parameter with a numbered placeholder as its remark and puts the marker in
// place of each parameter's name in the description text. Returns the count of parameters.
int FillParameters(std::string_view list, std::string& descriptions, Declaration& d,
                   const ShowMessage& showMessage) {
  const auto pieces = text::Split(DeleteWord(list, "ByVal"), ",");
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const auto parts = NameAndType(pieces[i]);
    if (parts.size() != 2) {
      showMessage(std::string(kParamMessage), platform::kMessageBoxOk);
      break;
    }
    d.paramLines += "    .参数 " + parts[0] + "," + MapParamType(parts[1]) + ", , " +
                    Placeholder(static_cast<int>(i) + 1) + "\r\n";
    descriptions = ReplaceWord(descriptions, parts[0], kParamMarker);
  }
  return static_cast<int>(pieces.size());
}

// The descriptions can be matched to the parameters only when every name stood exactly once in
// the description text; otherwise every placeholder stays and asks the user to report the name.
void FillParameterRemarks(std::string_view descriptions, int count, Declaration& d) {
  const auto pieces = text::Split(descriptions, kParamMarker);
  if (static_cast<int>(pieces.size()) != count + 1) return;
  for (int n = 1; n <= count; ++n) {
    d.paramLines = text::Replace(d.paramLines, Placeholder(n), text::RemoveSpaces(pieces[n]),
                                 text::Case::Respect, 1);
  }
}

std::string Format(const Declaration& d) {
  return ".版本 2\r\n\r\n.DLL命令 " + d.commandName + ", " + d.returnType + ", \"" + d.library +
         "\", \"" + d.entryName + "\", , " + d.remark + "\r\n" + d.paramLines;
}

}  // namespace

std::string ConvertDeclaration(std::string_view pageText, const ShowMessage& showMessage) {
  if (!text::Contains(pageText, kSectionHeading)) return {};
  std::string reduced = ReducePage(pageText);
  Declaration d;

  const auto words = text::Split(reduced, " ");
  if (words.size() > 2) d.library = words[0];

  const std::string list = ParameterList(reduced);
  if (text::RemoveSpaces(list).empty()) {
    showMessage(std::string(kListMessage), platform::kMessageBoxOk);
    return Format(d);
  }

  reduced = text::Delete(text::Delete(reduced, list), "()");
  FillCommand(reduced, d);
  FillRemark(reduced, d);

  // The description text begins after the heading and the byte that follows it.
  const int heading = text::Find(reduced, kSectionHeading);
  if (heading != -1) {
    reduced =
        text::Right(reduced, text::Length(reduced) - (heading + text::Length(kSectionHeading)));
  }
  const int count = FillParameters(list, reduced, d, showMessage);
  FillParameterRemarks(reduced, count, d);
  return Format(d);
}

std::string ConvertDeclaration(std::string_view pageText, platform::Toolkit& toolkit) {
  return ConvertDeclaration(pageText, [&toolkit](const std::string& message, int flags) {
    toolkit.messageBox(message, flags);
  });
}

}  // namespace velmora::convert
