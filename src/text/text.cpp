#include "text/text.h"

#include <algorithm>
#include <cstddef>

namespace velmora::text {
namespace {

char Fold(char ch) {
  return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
}

bool MatchesAt(std::string_view text, std::size_t at, std::string_view what, Case c) {
  if (at + what.size() > text.size()) return false;
  if (c == Case::Respect) return text.compare(at, what.size(), what) == 0;
  for (std::size_t i = 0; i < what.size(); ++i) {
    if (Fold(text[at + i]) != Fold(what[i])) return false;
  }
  return true;
}

// 0-based index of the first match at or after `from`, or npos.
std::size_t FindFrom(std::string_view text, std::string_view what, std::size_t from, Case c) {
  if (what.empty() || what.size() > text.size()) return std::string_view::npos;
  if (c == Case::Respect) return text.find(what, from);
  const char first = Fold(what[0]);
  for (std::size_t i = from; i + what.size() <= text.size(); ++i) {
    if (Fold(text[i]) == first && MatchesAt(text, i, what, c)) return i;
  }
  return std::string_view::npos;
}

}  // namespace

int Length(std::string_view text) {
  return static_cast<int>(text.size());
}

int Find(std::string_view text, std::string_view what, int start, Case c) {
  if (start < 1) start = 1;
  const auto from = static_cast<std::size_t>(start - 1);
  if (from > text.size()) return -1;
  const std::size_t at = FindFrom(text, what, from, c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at) + 1;
}

int FindLast(std::string_view text, std::string_view what, int from, Case c) {
  if (what.empty() || what.size() > text.size()) return -1;
  std::size_t last = text.size() - what.size();
  if (from >= 1)
    last = std::min(last, static_cast<std::size_t>(from - 1));
  else if (from != -1)
    return -1;
  for (std::size_t i = last + 1; i-- > 0;) {
    if (MatchesAt(text, i, what, c)) return static_cast<int>(i) + 1;
  }
  return -1;
}

bool Contains(std::string_view text, std::string_view what, Case c) {
  return Find(text, what, 1, c) != -1;
}

std::string Replace(std::string_view text, std::string_view what, std::string_view with, Case c,
                    int count) {
  if (what.empty() || count == 0) return std::string(text);
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  int done = 0;
  while (count < 0 || done < count) {
    const std::size_t at = FindFrom(text, what, pos, c);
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

std::vector<std::string> Split(std::string_view text, std::string_view delimiter) {
  std::vector<std::string> pieces;
  if (text.empty()) return pieces;
  if (delimiter.empty()) {
    pieces.emplace_back(text);
    return pieces;
  }
  std::size_t pos = 0;
  while (true) {
    const std::size_t at = text.find(delimiter, pos);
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
  for (char& ch : out) ch = Fold(ch);
  return out;
}

std::string Left(std::string_view text, int count) {
  if (count <= 0) return {};
  return std::string(text.substr(0, static_cast<std::size_t>(count)));
}

std::string Right(std::string_view text, int count) {
  if (count <= 0) return {};
  const auto n = std::min(text.size(), static_cast<std::size_t>(count));
  return std::string(text.substr(text.size() - n));
}

std::string Mid(std::string_view text, int start, int count) {
  if (count <= 0) return {};
  if (start < 1) start = 1;
  const auto from = static_cast<std::size_t>(start - 1);
  if (from >= text.size()) return {};
  return std::string(text.substr(from, static_cast<std::size_t>(count)));
}

}  // namespace velmora::text
