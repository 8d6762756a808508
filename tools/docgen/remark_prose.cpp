#include "remark_prose.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "text/text.h"

namespace velmora::docgen {
namespace {

constexpr std::string_view kFullStop = "。";
constexpr std::string_view kReturnValueHeading = "返回值";
constexpr std::string_view kCommandLineStart = ".DLL命令 ";
// What stands between the quoted entry name and the remark on the command line.
constexpr std::string_view kBeforeRemark = "\", , ";

// Marks after which a full stop reads as a stray one.
constexpr std::string_view kNoFullStopAfter[] = {"。", "，", "、", "；", "：", "（",
                                                 "！", "？", "“",  "‘",  "《", ",",
                                                 ".",  ";",  ":",  "(",  "!",  "?"};

// The text cut into its characters by the text layer's rule, so a trail byte is never read as the
// start of a character.
std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> out;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t size = text::CharacterLength(text, i);
    out.push_back(text.substr(i, size));
    i += size;
  }
  return out;
}

std::string_view RemarkOf(std::string_view declaration) {
  const std::size_t line = declaration.find(kCommandLineStart);
  if (line == std::string_view::npos) return {};
  const std::size_t end = declaration.find("\r\n", line);
  const std::string_view command = declaration.substr(line, end - line);
  const std::size_t remark = command.find(kBeforeRemark);
  if (remark == std::string_view::npos) return {};
  return command.substr(remark + kBeforeRemark.size());
}

}  // namespace

std::string WithoutFinalFullStop(const std::string& description) {
  const std::vector<std::string_view> characters = Characters(description);
  if (characters.empty() || characters.back() != kFullStop) return description;
  return description.substr(0, description.size() - kFullStop.size());
}

std::string RemarkProblem(const std::string& declaration) {
  const std::string_view remark = RemarkOf(declaration);
  const std::vector<std::string_view> characters = Characters(remark);
  // The heading between the two cells is the one "返回值" the remark is meant to hold; any other
  // comes from a cell's own text and gets a full stop put in front of it mid-sentence.
  const auto headings =
      std::count_if(characters.begin(), characters.end(), [&](std::string_view c) {
        return remark.substr(static_cast<std::size_t>(c.data() - remark.data()))
            .starts_with(kReturnValueHeading);
      });
  if (headings > 1) {
    return "the declaration's remark would not read cleanly: the description or the return value "
           "holds the heading word of the return value (fan hui zhi), in front of which the "
           "converter puts a full stop";
  }
  for (std::size_t i = 1; i < characters.size(); ++i) {
    if (characters[i] == kFullStop &&
        std::find(std::begin(kNoFullStopAfter), std::end(kNoFullStopAfter), characters[i - 1]) !=
            std::end(kNoFullStopAfter)) {
      return "the declaration's remark would not read cleanly: a full stop that the converter "
             "adds follows a punctuation mark (a description or return value that ends in a full "
             "stop, comma, bracket or other mark)";
    }
  }
  return {};
}

}  // namespace velmora::docgen
