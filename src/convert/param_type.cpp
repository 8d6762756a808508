/*
 * Translates a type word by comparing its lower-cased copy.
 */
#include "convert/convert.h"
#include "text/text.h"

namespace velmora::convert {

std::string MapParamType(std::string_view word) {
  const std::string lower = text::ToLower(word);
  if (lower.empty() || lower == "long") return "整数型";
  if (lower == "string") return "文本型";
  // Other words keep their letter case: "Byte" stays "Byte".
  return std::string(word);
}

}  // namespace velmora::convert
