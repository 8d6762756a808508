#pragma once
// The searches behind the text operations: matches that begin and end on character boundaries
// (characters.h), found in one pass. Internal to the text layer.
#include <cstddef>
#include <string_view>

#include "text/text.h"

namespace velmora::text::detail {

// Successive forward searches for one text in another, each from a 0-based offset at or after the
// previous one. The character boundaries are followed along as the candidates are met, so a whole
// walk of the text costs time in proportion to its length.
class ForwardSearch {
 public:
  ForwardSearch(std::string_view text, std::string_view what, Case c);

  // The 0-based start of the first match at or after `from`, or npos.
  std::size_t Next(std::size_t from);

 private:
  std::size_t NextCandidate(std::size_t from);
  std::size_t NextLetter(std::size_t from);

  std::string_view text_;
  std::string_view what_;
  Case case_;
  std::size_t knownStart_ = 0;  // a character start at or before every offset asked for so far
  // For a case-blind search that begins with a letter: where its two forms next stand.
  std::size_t nextSmall_ = 0;
  std::size_t nextCapital_ = 0;
  bool lettersFound_ = false;
};

// The 0-based start of the last match that begins at or before the 0-based offset `last`, or npos.
std::size_t FindBackward(std::string_view text, std::string_view what, std::size_t last, Case c);

}  // namespace velmora::text::detail
