#include "convert/whole_word.h"

#include <cstddef>

namespace velmora::convert {
namespace {

bool IsWordByte(unsigned char ch) {
  return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
         ch == '_';
}

// Whether the last character of `text` is a single-byte letter, digit or underscore.
bool EndsWithWordChar(std::string_view text) {
  bool last = false;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = text::CharacterLength(text, i);
    last = n == 1 && IsWordByte(static_cast<unsigned char>(text[i]));
    i += n;
  }
  return last;
}

// 0-based starts of the whole-word occurrences, left to right and without overlap.
std::vector<std::size_t> FindWords(std::string_view text, std::string_view word, text::Case c) {
  std::vector<std::size_t> found;
  if (word.empty()) return found;
  // As with a regular-expression word boundary, only an end of the word that is itself a letter,
  // digit or underscore needs a non-word neighbour: " right" may follow a letter.
  const bool wordStartsWithWordChar = IsWordByte(static_cast<unsigned char>(word.front()));
  const bool wordEndsWithWordChar = EndsWithWordChar(word);
  bool afterWordChar = false;
  for (std::size_t i = 0; i < text.size();) {
    if (!(afterWordChar && wordStartsWithWordChar) && text::MatchesAt(text, i, word, c)) {
      const std::size_t end = i + word.size();
      const bool beforeWordChar = wordEndsWithWordChar && end < text.size() &&
                                  IsWordByte(static_cast<unsigned char>(text[end]));
      if (!beforeWordChar) {
        found.push_back(i);
        i = end;
        afterWordChar = wordEndsWithWordChar;
        continue;
      }
    }
    const std::size_t n = text::CharacterLength(text, i);
    afterWordChar = n == 1 && IsWordByte(static_cast<unsigned char>(text[i]));
    i += n;
  }
  return found;
}

}  // namespace

std::string ReplaceWord(std::string_view text, std::string_view word, std::string_view with,
                        text::Case c) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  for (const std::size_t at : FindWords(text, word, c)) {
    out.append(text.substr(pos, at - pos));
    out.append(with);
    pos = at + word.size();
  }
  out.append(text.substr(pos));
  return out;
}

std::string DeleteWord(std::string_view text, std::string_view word, text::Case c) {
  return ReplaceWord(text, word, {}, c);
}

std::vector<std::string> SplitAtWordRaw(std::string_view text, std::string_view word) {
  std::vector<std::string> pieces;
  std::size_t pos = 0;
  for (const std::size_t at : FindWords(text, word, text::Case::Respect)) {
    pieces.emplace_back(text.substr(pos, at - pos));
    pos = at + word.size();
  }
  pieces.emplace_back(text.substr(pos));
  return pieces;
}

std::vector<std::string> SplitAtWord(std::string_view text, std::string_view word) {
  if (text.empty()) return {};
  std::vector<std::string> pieces = SplitAtWordRaw(text, word);
  if (pieces.size() > 1 && pieces.back().empty()) pieces.pop_back();
  return pieces;
}

}  // namespace velmora::convert
