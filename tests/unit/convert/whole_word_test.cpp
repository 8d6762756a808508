/*
 * Pins down where a word stands alone for ReplaceWord, DeleteWord and the two splits. A letter,
 * digit or underscore beside the word blocks a match, while a space, a comma or a double-byte
 * character does not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/whole_word.h"

namespace velmora::convert {
namespace {

TEST(WholeWord, MatchesOnlyWordsThatStandAlone) {
  struct Row {
    std::string text, word, expected;
  };
  // In the third row only the last As is replaced, because the others touch "_", "x" or "1". An
  // empty word to look for leaves the text as it is.
  const Row rows[] = {
      {"hPanel As Long", "As", "hPanel | Long"},
      {"GetAsyncKeyState As Integer", "As", "GetAsyncKeyState | Integer"},
      {"As_x xAs As1 As", "As", "As_x xAs As1 |"},
      {"x xSrc x,x", "x", "| xSrc |,|"},
      {"说明x", "x", "说明|"},
      // 0x81 0x41 is one double-byte character whose second byte reads as "A".
      {"\x81"
       "As",
       "As",
       "\x81"
       "As"},
      {"\x81"
       "\x41"
       "x",
       "x",
       "\x81"
       "\x41"
       "|"},
      {"", "As", ""},
      {"As", "", "As"},
  };
  for (const Row& r : rows) EXPECT_EQ(ReplaceWord(r.text, r.word, "|"), r.expected) << r.text;
}

TEST(WholeWord, IgnoresCaseWhenAsked) {
  EXPECT_EQ(DeleteWord("a DIV/div nWidth width", "div", text::Case::Ignore), "a / nWidth width");
  // The word brings its own leading space, so that space is deleted with it.
  EXPECT_EQ(DeleteWord("x right xright", " right", text::Case::Ignore), "x xright");
  // 乤 (0x81 0x61) is not 丄 (0x81 0x41) in another case: a second byte never folds.
  EXPECT_EQ(ReplaceWord("乤 丄", "丄", "|", text::Case::Ignore), "乤 |");
}

TEST(WholeWord, SplitsLikeTheTextSplit) {
  EXPECT_EQ(SplitAtWord("a As b", "As"), (std::vector<std::string>{"a ", " b"}));
  // SplitAtWord drops an empty last piece but keeps an empty first one; SplitAtWordRaw keeps both.
  EXPECT_EQ(SplitAtWord("a As", "As"), (std::vector<std::string>{"a "}));
  EXPECT_EQ(SplitAtWord("As b", "As"), (std::vector<std::string>{"", " b"}));
  EXPECT_EQ(SplitAtWord("bAsync", "As"), (std::vector<std::string>{"bAsync"}));
  EXPECT_TRUE(SplitAtWord("", "As").empty());
  EXPECT_EQ(SplitAtWordRaw("a As", "As"), (std::vector<std::string>{"a ", ""}));
}

}  // namespace
}  // namespace velmora::convert
