// Searching back from the first byte and taking bytes from a start below 1.
#include <gtest/gtest.h>

#include "text/text.h"

namespace velmora::text {
namespace {

TEST(TextStart, SearchesBackFromTheFirstByteAndTakesFromAStartBelowOne) {
  const struct FindLastCase {
    const char* text;
    const char* what;
    Case c;
    int expected;
  } findLastCases[] = {
      {"#a#", "#", Case::Respect, 1},  // the occurrence that begins at byte 1 counts
      {"a#a", "#", Case::Respect, -1},
      {"ABab", "ab", Case::Ignore, 1},
      {"ABab", "ab", Case::Respect, -1},
  };
  for (const auto& k : findLastCases) {
    EXPECT_EQ(FindLast(k.text, k.what, 1, k.c), k.expected) << k.text << " / " << k.what;
  }

  const struct MidCase {
    int start;
    int count;
    const char* expected;
  } midCases[] = {{0, 3, "abc"}, {-4, 2, "ab"}, {0, 10, "abcdef"}, {0, 0, ""}};
  for (const auto& k : midCases) {
    EXPECT_EQ(Mid("abcdef", k.start, k.count), k.expected) << k.start << ", " << k.count;
  }
}

}  // namespace
}  // namespace velmora::text
