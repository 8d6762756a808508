/*
 * Checks the text operations on GBK bytes: searching, replacing, splitting, trimming and cutting.
 * Positions are byte numbers counted from 1, and -1 means not found. Tables of cases fix the basic
 * rules first; the WholeCharacters tests then show that a match may neither begin nor end inside a
 * two-byte character. Finally the searches and Replace are compared on random texts with
 * Reference, a slow but literal version of the same rules.
 */
#include "text/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velmora::text {
namespace {

using Pieces = std::vector<std::string>;

TEST(Find, FollowsTheOneBasedRules) {
  // The underscore keeps the struct from hiding the enum Case, which its member c needs. In the
  // table, "说明" is found at 11 because five two-byte characters stand before it, so the literals
  // have to be compiled as GBK.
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
  // The limit applies to where a match begins: from 3 the "#" at 4 is too late and the one at 2 is
  // found.
  EXPECT_EQ(FindLast("a#b#c", "#", 3), 2);
  EXPECT_EQ(FindLast("a#b#c", "#", 4), 4);
  EXPECT_EQ(FindLast("a#b#c", "#", 1), -1);
  // 0 finds nothing, whereas -1, like an omitted start, searches the whole text.
  EXPECT_EQ(FindLast("a#b#c", "#", 0), -1);
  EXPECT_EQ(FindLast("a#b#c", "#", 99), 4);
  EXPECT_EQ(FindLast("xABx", "ab", -1, Case::Ignore), 2);
  EXPECT_EQ(FindLast("xABx", "ab"), -1);
  EXPECT_EQ(FindLast("abc", ""), -1);
}

TEST(Replace, ActsLeftToRightWithoutOverlapOrRescanning) {
  EXPECT_EQ(Replace("aaaa", "aa", "b"), "bb");
  // The first two letters are used up by one match, and the single "a" left over is copied.
  EXPECT_EQ(Replace("aaa", "aa", "b"), "ba");
  EXPECT_EQ(Replace("abab", "ab", "abab"), "abababab");  // inserted text is not searched again
  EXPECT_EQ(Replace("xAbx", "ab", "[ab]", Case::Ignore), "x[ab]x");
  EXPECT_EQ(Replace("abc", "", "z"), "abc");
  // The last argument limits the number of replacements, counted from the left, so the third "-"
  // stays.
  EXPECT_EQ(Replace("a-b-c-d", "-", "+", Case::Respect, 2), "a+b+c-d");
  EXPECT_EQ(Delete("开割点", "开割"), "点");
  EXPECT_EQ(Delete("a/b//c", "/"), "abc");
  EXPECT_EQ(Delete("TdaTDb", "td", Case::Ignore), "ab");
}

TEST(Split, KeepsInnerEmptyPiecesButNotTheTrailingOne) {
  // Each delimiter closes a piece, even an empty one, while the rest after the last delimiter
  // counts only if it is not empty. So "|" gives one empty piece and "" gives none.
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
  // Only the space character is trimmed, so the tab stays and also shields whatever follows it.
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
  // Byte 6 is the last one, so a start of 7 gives an empty text and no error.
  EXPECT_EQ(Mid("abcdef", 7, 1), "");
  EXPECT_EQ(Mid("abcdef", 2, 0), "");
  EXPECT_EQ(Mid("abcdef", 2, -1), "");
}

// Every operation matches whole GBK characters: a lead byte (0x81-0xFE) takes the next byte with
// it. The texts below hold characters whose bytes, read across a character boundary, spell
// another character: 此期 is B4CB C6DA and 似 is CBC6; 即把 is BCB4 B0D1 and 窗 is B4B0; 分得 is
// B7D6 B5C3, 兄弟 D0D6 B5DC and 值 D6B5. 丄 is 8141 and 乤 8161, whose second bytes are "A" and
// "a".
struct CharacterCase {
  // One text and search text for all four operations: find is the result from start 1, findLast
  // the result over the whole text.
  std::string text;
  std::string what;
  Case c;
  int find;
  int findLast;
  std::string replaced;  // every match replaced by "|"
};

// 乤 and 丄 differ just as "a" and "A" do, but in a second byte, which must not fold. In "丄a" the
// letter is found at 3, after the two bytes of 丄. "窗窗" is B4 B0 B4 B0, so B0 B4 stands in it only
// across the boundary.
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
    // Delete has no column of its own: it must equal Replace with an empty text.
    EXPECT_EQ(Delete(k.text, k.what, k.c), Replace(k.text, k.what, "", k.c)) << k.text;
  }
}

TEST(WholeCharacters, AStartInsideACharacterGoesOnAtTheNextOne) {
  EXPECT_EQ(Find("窗窗", "窗", 2), 3);
  EXPECT_EQ(Find("窗窗", "窗", 3), 3);
  // From byte 2 the bytes read CB C6, which is exactly 似. The search must still move on to the
  // next character start and report the real one at 5.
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
  // The literal is split because a hex escape takes in all hex digits that follow, and "A" is one.
  // Here 0x81 is a lead byte that claims the "A", so the letter is not lowered.
  EXPECT_EQ(ToLower("\x81"
                    "A"),
            "\x81"
            "A");
  EXPECT_EQ(ToLower("A\x81"), "a\x81");
}

// The searches skip ahead with byte searches and follow the character boundaries only at the
// candidates they meet; on many small texts made of lead bytes, letters that can be second bytes
// and plain bytes they must agree with the definition read literally: walk the text by
// characters and compare at each character start.
struct Reference {
  static std::vector<std::size_t> Starts(std::string_view t) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < t.size(); i += CharacterLength(t, i)) starts.push_back(i);
    return starts;
  }
  // A match may end at the end of the text or where another character starts.
  static bool Ends(std::string_view t, std::size_t end) {
    if (end == t.size()) return true;
    for (std::size_t s : Starts(t)) {
      if (s == end) return true;
    }
    return false;
  }
  // Expects `at` to be a character start, which both callers ensure by walking Starts. The length
  // test comes first and keeps the loop inside the text.
  static bool At(std::string_view t, std::size_t at, std::string_view w, Case c) {
    if (at + w.size() > t.size() || !Ends(t, at + w.size())) return false;
    const std::vector<std::size_t> starts = Starts(t);
    for (std::size_t i = 0; i < w.size(); ++i) {
      // Folding is limited to characters of one byte; both bytes of a longer character must match
      // exactly.
      const bool single = std::find(starts.begin(), starts.end(), at + i) != starts.end() &&
                          CharacterLength(t, at + i) == 1;
      const bool folds = c == Case::Ignore && single;
      if (folds ? Fold(t[at + i]) != Fold(w[i]) : t[at + i] != w[i]) return false;
    }
    return true;
  }
  static int Find(std::string_view t, std::string_view w, int start, Case c) {
    if (w.empty()) return -1;
    for (std::size_t s : Starts(t)) {
      if (static_cast<int>(s) + 1 >= start && At(t, s, w, c)) return static_cast<int>(s) + 1;
    }
    return -1;
  }
  // Later matches overwrite earlier ones, so the last one at or before `from` remains. There is no
  // special meaning for -1 here; callers pass the text size instead.
  static int FindLast(std::string_view t, std::string_view w, int from, Case c) {
    if (w.empty()) return -1;
    int found = -1;
    for (std::size_t s : Starts(t)) {
      if (static_cast<int>(s) + 1 <= from && At(t, s, w, c)) found = static_cast<int>(s) + 1;
    }
    return found;
  }
};

TEST(WholeCharacters, TheSearchesAgreeWithTheLiteralDefinition) {
  // "A" and "a" stand in twice, which makes them more frequent after the lead bytes. 0xFF lies
  // outside the lead byte range, and B4 with B0 can form 窗.
  const char alphabet[] = {'a', 'A', 'b', 'B', ' ', '\x81', '\x41', '\x61', '\xB4', '\xB0', '\xFF'};
  // A fixed seed gives the same texts on each run, so the round number in a failure message is
  // enough to find the case again.
  unsigned state = 12345;
  auto next = [&state](unsigned n) {
    state = state * 1103515245u + 12345u;
    // The high bits are used because the low bits of such a generator repeat after short periods.
    return (state >> 16) % n;
  };
  auto randomText = [&](unsigned maxLength) {
    std::string t;
    for (unsigned n = next(maxLength + 1); n > 0; --n) t += alphabet[next(sizeof alphabet)];
    return t;
  };
  for (int round = 0; round < 3000; ++round) {
    const std::string t = randomText(24);
    // Odd rounds cut one to three bytes out of the text, so that matches really occur, possibly
    // starting inside a character. The check for an empty text also avoids a remainder by zero.
    const std::string w = round % 2 == 0 || t.empty()
                              ? randomText(3)
                              : t.substr(next(static_cast<unsigned>(t.size())), 1 + next(3));
    for (Case c : {Case::Respect, Case::Ignore}) {
      for (int at = 0; at <= static_cast<int>(t.size()) + 1; ++at) {
        ASSERT_EQ(Find(t, w, at, c), Reference::Find(t, w, at, c)) << round << " " << at;
        // For FindLast 0 would find nothing, so that round tests the whole text instead: -1 for
        // the library, the text size for the reference.
        ASSERT_EQ(FindLast(t, w, at == 0 ? -1 : at, c),
                  Reference::FindLast(t, w, at == 0 ? static_cast<int>(t.size()) : at, c))
            << round << " " << at;
      }
      std::string replaced;
      std::size_t pos = 0;
      for (int at = Reference::Find(t, w, 1, c); at != -1;
           at = Reference::Find(t, w, static_cast<int>(pos) + 1, c)) {
        replaced += t.substr(pos, static_cast<std::size_t>(at - 1) - pos) + "|";
        // `at` counts from 1 and `pos` from 0. Going on right behind the match rules out overlaps.
        pos = static_cast<std::size_t>(at - 1) + w.size();
      }
      replaced += t.substr(pos);
      ASSERT_EQ(Replace(t, w, "|", c), w.empty() ? t : replaced) << round;
    }
  }
}

}  // namespace
}  // namespace velmora::text
