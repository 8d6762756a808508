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
  EXPECT_EQ(FindLast("#b#c", "#", 1), 1);  // from 1: only an occurrence at the very start
  EXPECT_EQ(FindLast("abab", "ab", 1), 1);
  EXPECT_EQ(FindLast("a#b#c", "#", 0), -1);
  EXPECT_EQ(FindLast("a#b#c", "#", 99), 4);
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
  EXPECT_EQ(Mid("abcdef", 0, 2), "ab");  // a start below 1 counts as 1
  EXPECT_EQ(Mid("abcdef", -5, 3), "abc");
}

// Every operation matches whole GBK characters: a lead byte (0x81-0xFE) takes the next byte with
// it. The texts below hold characters whose bytes, read across a character boundary, spell
// another character: 此期 is B4CB C6DA and 似 is CBC6; 即把 is BCB4 B0D1 and 窗 is B4B0; 分得 is
// B7D6 B5C3, 兄弟 D0D6 B5DC and 值 D6B5. 丄 is 8141 and 乤 8161, whose second bytes are "A" and
// "a".
struct CharacterCase {
  std::string text;
  std::string what;
  Case c;
  int find;
  int findLast;
  std::string replaced;  // every match replaced by "|"
};

const CharacterCase kCharacterCases[] = {
    {"此期", "似", Case::Respect, -1, -1, "此期"},
    {"此期似", "似", Case::Respect, 5, 5, "此期|"},
    {"似此期", "似", Case::Ignore, 1, 1, "|此期"},
    {"即把", "窗", Case::Ignore, -1, -1, "即把"},
    {"分得", "值", Case::Respect, -1, -1, "分得"},
    {"兄弟", "值", Case::Ignore, -1, -1, "兄弟"},
    {"兄弟值", "值", Case::Ignore, 5, 5, "兄弟|"},
    {"乤", "丄", Case::Ignore, -1, -1, "乤"},
    {"丄", "乤", Case::Ignore, -1, -1, "丄"},
    {"丄乤丄", "丄", Case::Ignore, 1, 5, "|乤|"},
    {"丄", "A", Case::Respect, -1, -1, "丄"},
    {"丄", "a", Case::Ignore, -1, -1, "丄"},
    {"丄a", "A", Case::Ignore, 3, 3, "丄|"},
    {"窗口窗", "窗", Case::Respect, 1, 5, "|口|"},
    {"ab\xB4", "\xB4", Case::Respect, 3, 3, "ab|"},  // a lone lead byte ends the text
    {"窗", "\xB4", Case::Respect, -1, -1, "窗"},     // no match ends inside a character
    {"a窗", "a\xB4", Case::Ignore, -1, -1, "a窗"},
    {"窗\xB4", "\xB4", Case::Ignore, 3, 3, "窗|"},
    {"窗窗", "\xB0\xB4", Case::Respect, -1, -1, "窗窗"},
};

TEST(WholeCharacters, FindFindLastReplaceAndDeleteMatchOnlyOnCharacterBoundaries) {
  for (const CharacterCase& k : kCharacterCases) {
    EXPECT_EQ(Find(k.text, k.what, 1, k.c), k.find) << k.text << " / " << k.what;
    EXPECT_EQ(FindLast(k.text, k.what, -1, k.c), k.findLast) << k.text << " / " << k.what;
    EXPECT_EQ(Replace(k.text, k.what, "|", k.c), k.replaced) << k.text << " / " << k.what;
    EXPECT_EQ(Delete(k.text, k.what, k.c), Replace(k.text, k.what, "", k.c)) << k.text;
  }
}

TEST(WholeCharacters, AStartInsideACharacterGoesOnAtTheNextOne) {
  EXPECT_EQ(Find("窗窗", "窗", 2), 3);
  EXPECT_EQ(Find("窗窗", "窗", 3), 3);
  EXPECT_EQ(Find("此期似", "似", 2), 5);
  EXPECT_EQ(FindLast("窗窗", "窗", 2), 1);
}

TEST(WholeCharacters, SplitPartsOnlyAtWholeCharacterDelimiters) {
  EXPECT_EQ(Split("此期", "似"), Pieces{"此期"});
  EXPECT_EQ(Split("此期似此期", "似"), (Pieces{"此期", "此期"}));
  EXPECT_EQ(Split("即把|窗|", "窗"), (Pieces{"即把|", "|"}));
  EXPECT_EQ(Split("丄丄", "A"), Pieces{"丄丄"});
  EXPECT_EQ(Split("丄A丄", "A"), (Pieces{"丄", "丄"}));
  EXPECT_EQ(Split("a\xB4", "\xB4"), Pieces{"a"});
}

TEST(WholeCharacters, ToLowerChangesOnlySingleByteLetters) {
  EXPECT_EQ(ToLower("丄A乤Z"), "丄a乤z");
  EXPECT_EQ(ToLower("\x81"
                    "A"),
            "\x81"
            "A");
  EXPECT_EQ(ToLower("A\x81"), "a\x81");
}

}  // namespace
}  // namespace velmora::text
