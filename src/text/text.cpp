/*
 * Searches, edits and cuts GBK byte strings. Finding, replacing and splitting rest on the searches
 * of character_search.h, which work with 0-based offsets and npos; the functions here convert
 * these to 1-based positions and -1. Those searches in turn call MatchesAt to confirm each
 * candidate. The cutting functions at the end count plain bytes and do not look at character
 * boundaries.
 */
#include "text/text.h"

#include <algorithm>
#include <cstddef>

#include "text/character_search.h"

namespace velmora::text {

using detail::FindBackward;
using detail::ForwardSearch;

// Walks `what` character by character, so case is folded only for single bytes and a pair must
// match exactly. The length test comes first and keeps every later index inside `text`.
bool MatchesAt(std::string_view text, std::size_t at, std::string_view what, Case c) {
  if (at > text.size() || what.size() > text.size() - at) return false;
  bool endsWithLoneLead = false;
  for (std::size_t i = 0; i < what.size();) {
    if (CharacterLength(what, i) == 2) {
      if (text[at + i] != what[i] || text[at + i + 1] != what[i + 1]) return false;
      i += 2;
      continue;
    }
    const char t = text[at + i];
    const char w = what[i];
    if (c == Case::Ignore ? Fold(t) != Fold(w) : t != w) return false;
    // With `what` the single byte 0xB0 and `text` the bytes 0xB0 0xA1, the bytes agree, yet the
    // match is refused because 0xB0 is only half of a character there.
    endsWithLoneLead = IsLeadByte(w);  // only the last byte of `what` can be a lone lead byte
    ++i;
  }
  // In the text that lead byte takes the next byte with it, unless it ends the text too.
  return !endsWithLoneLead || at + what.size() == text.size();
}

int Length(std::string_view text) {
  return static_cast<int>(text.size());
}

int Find(std::string_view text, std::string_view what, int start, Case c) {
  if (start < 1) start = 1;
  const std::size_t at = ForwardSearch(text, what, c).Next(static_cast<std::size_t>(start - 1));
  return at == std::string_view::npos ? -1 : static_cast<int>(at) + 1;
}

int FindLast(std::string_view text, std::string_view what, int from, Case c) {
  // The default lies past the last possible match; FindBackward lowers it to the last offset where
  // `what` still fits.
  std::size_t last = text.size();
  if (from >= 1)
    last = static_cast<std::size_t>(from - 1);
  else if (from != -1)
    return -1;
  const std::size_t at = FindBackward(text, what, last, c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at) + 1;
}

bool Contains(std::string_view text, std::string_view what, Case c) {
  return Find(text, what, 1, c) != -1;
}

std::string Replace(std::string_view text, std::string_view what, std::string_view with, Case c,
                    int count) {
  if (what.empty() || count == 0) return std::string(text);
  std::string out;
  out.reserve(text.size());
  // One search object serves the whole loop: `pos` only grows, so the character boundaries already
  // found are reused instead of being worked out again from the start.
  ForwardSearch search(text, what, c);
  std::size_t pos = 0;
  int done = 0;
  while (count < 0 || done < count) {
    const std::size_t at = search.Next(pos);
    if (at == std::string_view::npos) break;
    out.append(text.substr(pos, at - pos));
    out.append(with);
    pos = at + what.size();
    ++done;
  }
  out.append(text.substr(pos));
  return out;
}

std::string Delete(std::string_view text, std::string_view what, Case c, int count) {
  return Replace(text, what, {}, c, count);
}

// "a,b," split at "," gives "a" and "b": after the last comma `pos` equals the text's size, so no
// empty piece is added. ",a" gives an empty piece and "a".
std::vector<std::string> Split(std::string_view text, std::string_view delimiter) {
  std::vector<std::string> pieces;
  if (text.empty()) return pieces;
  if (delimiter.empty()) {
    pieces.emplace_back(text);
    return pieces;
  }
  ForwardSearch search(text, delimiter, Case::Respect);
  std::size_t pos = 0;
  while (true) {
    const std::size_t at = search.Next(pos);
    if (at == std::string_view::npos) {
      if (pos < text.size()) pieces.emplace_back(text.substr(pos));
      break;
    }
    pieces.emplace_back(text.substr(pos, at - pos));
    pos = at + delimiter.size();
  }
  return pieces;
}

std::string RemoveSpaces(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    if (ch != ' ') out.push_back(ch);
  }
  return out;
}

std::string Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

std::string ToLower(std::string_view text) {
  std::string out(text);
  // Stepping by whole characters keeps a second byte such as 0x41 from being folded as the letter
  // A.
  for (std::size_t i = 0; i < out.size(); i += CharacterLength(out, i)) out[i] = Fold(out[i]);
  return out;
}

std::string Left(std::string_view text, int count) {
  if (count <= 0) return {};
  return std::string(text.substr(0, static_cast<std::size_t>(count)));
}

std::string Right(std::string_view text, int count) {
  if (count <= 0) return {};
  // Capping the count at the size keeps the subtraction below from wrapping around.
  const auto n = std::min(text.size(), static_cast<std::size_t>(count));
  return std::string(text.substr(text.size() - n));
}

std::string Mid(std::string_view text, int start, int count) {
  if (count <= 0) return {};
  if (start < 1) start = 1;
  const auto from = static_cast<std::size_t>(start - 1);
  // substr throws for an offset beyond the end, so such a start is answered here. Otherwise start
  // 3 and count 2 on "abcdef" give offset 2 and "cd".
  if (from >= text.size()) return {};
  return std::string(text.substr(from, static_cast<std::size_t>(count)));
}

}  // namespace velmora::text
