/*
 * Runs MapParamType over a word table: Long and the empty word give 整数型, String gives 文本型, and
 * near misses such as " long" or "Longs" come back unchanged, with no trimming or prefix match.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "convert/convert.h"

namespace velmora::convert {
namespace {

TEST(MapParamType, MapsLongAndStringInAnyCaseAndLeavesOtherWordsAlone) {
  const std::pair<std::string, std::string> cases[] = {
      {"Long", "整数型"},   {"LONG", "整数型"},   {"long", "整数型"},     {"", "整数型"},
      {"String", "文本型"}, {"STRING", "文本型"}, {"Integer", "Integer"}, {"Byte", "Byte"},
      {"Any", "Any"},       {"RECT", "RECT"},     {" long", " long"},     {"Longs", "Longs"},
  };
  for (const auto& [word, type] : cases) EXPECT_EQ(MapParamType(word), type) << word;
}

}  // namespace
}  // namespace velmora::convert
