// The page reduction row by row: one small fragment for each remnant deletion and for the tag
// stripping and tail rules that the whole-page cases pass through without showing.
#include <gtest/gtest.h>

#include <string>

#include "convert/page_reduction.h"

namespace velmora::convert {
namespace {

// A cell whose text opens with the "&quot;" in front of the library name, so that the head cut
// leaves exactly the rest of the text.
std::string Cell(const std::string& text) {
  return "<p>&quot;" + text;
}

TEST(ReducePage, EachRuleLeavesExactlyItsOwnMark) {
  const struct Case {
    const char* what;
    std::string page;
    std::string reduced;
  } cases[] = {
      // The remnant deletions. Each fragment would leave something behind without its own row:
      // "/" alone would turn "/TR" into "TR", and the quote alone would keep "ALIGN=" and "P".
      {"closing row remnant, any case", Cell("x/TR y"), "x y"},
      {"div in any case", Cell("x DIV div Div y"), "x    y"},
      {"alignment remnant, any case", Cell("x ALIGN=\"left y"), "x left y"},
      {"quote and p, any case", Cell("x \"Py"), "x y"},
      {"full width", Cell("x=100% y"), "x y"},
      {"right with its space, any case", Cell("x RIGHT y"), "x y"},
      {"Alias with its case", Cell("x Alias alias ALIAS y"), "x  alias ALIAS y"},
      // A piece with two ">" keeps all its text with every ">" deleted.
      {"piece of three parts", Cell("x <a>b>c"), "x abc"},
      // "Top</a>" counts only with its case: the lower-case link keeps the tail.
      {"Top link cuts at the last #", Cell("x <a href=\"#\">Top</a> "), ""},
      {"top link in small letters cuts nothing", Cell("x <a href=\"#\">top</a> "), "x top"},
      // Without "&quot;" the first four bytes go, and the spaces left at both ends are trimmed.
      {"no quot, leading space", "<p> abc lib x ", "lib x"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReducePage(c.page), c.reduced) << c.what;
  }
}

}  // namespace
}  // namespace velmora::convert
