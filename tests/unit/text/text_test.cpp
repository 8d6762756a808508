#include "text/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::text {
namespace {

using Pieces = std::vector<std::string>;

TEST(Find, FollowsTheOneBasedRules) {
  struct Case_ {
    const char* text;
    const char* what;
    int start;
    Case c;
    int expected;
  } cases[] = {
      {"abcabc", "abc", 1, Case::Respect, 1},
      {"abcabc", "abc", 2, Case::Respect, 4},
      {"abcabc", "abc", 0, Case::Respect, 1},  // a start below 1 counts as 1
      {"abcabc", "abc", -7, Case::Respect, 1},
      {"abcabc", "abc", 5, Case::Respect, -1},
      {"abcabc", "ABC", 1, Case::Respect, -1},
      {"abcabc", "ABC", 2, Case::Ignore, 4},
      {"abc", "", 1, Case::Respect, -1},  // an empty text is never found
      {"", "a", 1, Case::Respect, -1},
      {"abc", "abcd", 1, Case::Respect, -1},
      {"abc", "c", 3, Case::Respect, 3},
      {"abc", "c", 4, Case::Respect, -1},
      {"说明类型及说明", "说明", 2, Case::Respect, 11},
      // Only ASCII letters fold: GBK bytes stay as they are.
      {"参数表", "参数表", 1, Case::Ignore, 1},
      {"\xC1\xC2", "\xE1\xE2", 1, Case::Ignore, -1},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(Find(k.text, k.what, k.start, k.c), k.expected) << k.text << " / " << k.what;
  }
}

TEST(FindLast, FindsTheLastOccurrenceBeginningAtOrBefore) {
  EXPECT_EQ(FindLast("a#b#c", "#"), 4);
  EXPECT_EQ(FindLast("a#b#c", "#", 3), 2);
  EXPECT_EQ(FindLast("a#b#c", "#", 4), 4);
  EXPECT_EQ(FindLast("a#b#c", "#", 1), -1);
  EXPECT_EQ(FindLast("xABx", "ab", -1, Case::Ignore), 2);
  EXPECT_EQ(FindLast("xABx", "ab"), -1);
  EXPECT_EQ(FindLast("abc", ""), -1);
}

TEST(Replace, ActsLeftToRightWithoutOverlapOrRescanning) {
  EXPECT_EQ(Replace("aaaa", "aa", "b"), "bb");
  EXPECT_EQ(Replace("aaa", "aa", "b"), "ba");
  EXPECT_EQ(Replace("abab", "ab", "abab"), "abababab");  // inserted text is not searched again
  EXPECT_EQ(Replace("xAbx", "ab", "[ab]", Case::Ignore), "x[ab]x");
  EXPECT_EQ(Replace("abc", "", "z"), "abc");
  EXPECT_EQ(Replace("a-b-c-d", "-", "+", Case::Respect, 2), "a+b+c-d");
  EXPECT_EQ(Delete("开割点", "开割"), "点");
  EXPECT_EQ(Delete("a/b//c", "/"), "abc");
  EXPECT_EQ(Delete("TdaTDb", "td", Case::Ignore), "ab");
}

TEST(Split, KeepsInnerEmptyPiecesButNotTheTrailingOne) {
  struct Case_ {
    const char* text;
    const char* delimiter;
    Pieces expected;
  } cases[] = {
      {"ctr_msg1.htm", ".htm", {"ctr_msg1"}},
      {"a|b|", "|", {"a", "b"}},
      {"|a", "|", {"", "a"}},
      {"a||b", "|", {"a", "", "b"}},
      {"|", "|", {""}},
      {"", "|", {}},
      {"abc", "|", {"abc"}},
      {".htm", ".htm", {""}},
      {"ctr_msg1.html", ".htm", {"ctr_msg1", "l"}},
      {"ctr_msg1.htm#top", ".htm", {"ctr_msg1", "#top"}},
      {"a.HTM", ".htm", {"a.HTM"}},  // matched exactly
  };
  for (const auto& k : cases) {
    EXPECT_EQ(Split(k.text, k.delimiter), k.expected) << k.text;
  }
}

TEST(Spaces, RemoveTrimAndLowerTouchOnlyWhatTheySay) {
  EXPECT_EQ(RemoveSpaces(" a b  c "), "abc");
  EXPECT_EQ(RemoveSpaces("\ta\t"), "\ta\t");
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(Trim("\ta "), "\ta");
  EXPECT_EQ(ToLower("AbC说明Z"), "abc说明z");
}

TEST(Bytes, LeftRightMidFollowTheCountRules) {
  EXPECT_EQ(Left("abcdef", 2), "ab");
  EXPECT_EQ(Left("abc", 10), "abc");
  EXPECT_EQ(Left("abc", 0), "");
  EXPECT_EQ(Left("abc", -3), "");
  EXPECT_EQ(Right("abcdef", 2), "ef");
  EXPECT_EQ(Right("abc", 10), "abc");
  EXPECT_EQ(Right("abc", 0), "");
  EXPECT_EQ(Right("abc", -1), "");
  EXPECT_EQ(Mid("abcdef", 2, 3), "bcd");
  EXPECT_EQ(Mid("abcdef", 5, 10), "ef");
  EXPECT_EQ(Mid("abcdef", 7, 1), "");
  EXPECT_EQ(Mid("abcdef", 2, 0), "");
  EXPECT_EQ(Mid("abcdef", 2, -1), "");
}

}  // namespace
}  // namespace velmora::text
