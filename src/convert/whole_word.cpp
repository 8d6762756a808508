#include "convert/whole_word.h"

#include <cstddef>

namespace velmora::convert {
namespace {

bool IsWordByte(unsigned char ch) {
  return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
         ch == '_';
}

bool IsLeadByte(unsigned char ch) {
  return ch >= 0x81 && ch <= 0xFE;
}
bool IsTrailByte(unsigned char ch) {
  return ch >= 0x40 && ch <= 0xFE && ch != 0x7F;
}

// Byte length of the character that starts at `at`.
std::size_t CharLength(std::string_view text, std::size_t at) {
  const auto ch = static_cast<unsigned char>(text[at]);
  if (IsLeadByte(ch) && at + 1 < text.size() &&
      IsTrailByte(static_cast<unsigned char>(text[at + 1])))
    return 2;
  return 1;
}

// Whether the last character of `text` is a single-byte letter, digit or underscore.
bool EndsWithWordChar(std::string_view text) {
  bool last = false;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = CharLength(text, i);
    last = n == 1 && IsWordByte(static_cast<unsigned char>(text[i]));
    i += n;
  }
  return last;
}

char Fold(char ch) {
  return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
}

bool MatchesAt(std::string_view text, std::size_t at, std::string_view word, text::Case c) {
  if (at + word.size() > text.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char a = text[at + i];
    const char b = word[i];
    if (c == text::Case::Ignore ? Fold(a) != Fold(b) : a != b) return false;
  }
  return true;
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
    if (!(afterWordChar && wordStartsWithWordChar) && MatchesAt(text, i, word, c)) {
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
    const std::size_t n = CharLength(text, i);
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
