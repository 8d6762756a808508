#include "text/character_search.h"

#include <algorithm>
#include <cstring>

namespace velmora::text::detail {
namespace {

constexpr std::size_t npos = std::string_view::npos;

bool IsLetter(char byte) {
  return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

// Where the run of lead-range bytes that ends right before `at` begins, going no lower than
// `floor`, itself a character start. That offset begins a character: the byte before it is no
// lead byte, or it is `floor`. Within the run the characters are pairs, so `at` begins a
// character exactly when it lies an even count of bytes after the run's start.
std::size_t RunStart(std::string_view text, std::size_t at, std::size_t floor) {
  while (at > floor && IsLeadByte(text[at - 1])) --at;
  return at;
}

// Offset of the first `byte` at or after `from`, or the text's length.
std::size_t FindByte(std::string_view text, std::size_t from, char byte) {
  if (from >= text.size()) return text.size();
  const void* at = std::memchr(text.data() + from, byte, text.size() - from);
  return at == nullptr ? text.size()
                       : static_cast<std::size_t>(static_cast<const char*>(at) - text.data());
}

bool HoldsLetter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), IsLetter);
}

}  // namespace

ForwardSearch::ForwardSearch(std::string_view text, std::string_view what, Case c)
    // Without a letter in it, ignoring case finds exactly what respecting it finds.
    : text_(text), what_(what), case_(c == Case::Ignore && HoldsLetter(what) ? c : Case::Respect) {}

std::size_t ForwardSearch::Next(std::size_t from) {
  if (what_.empty() || from > text_.size() || what_.size() > text_.size() - from) return npos;
  if (from < knownStart_) {  // a search that goes back starts its walk afresh
    knownStart_ = 0;
    lettersFound_ = false;
  }
  for (std::size_t pos = from;;) {
    const std::size_t at = NextCandidate(pos);
    if (at == npos) return npos;
    const std::size_t run = RunStart(text_, at, knownStart_);
    if ((at - run) % 2 == 0) {
      knownStart_ = at;
      if (MatchesAt(text_, at, what_, case_)) return at;
    } else {
      knownStart_ = at - 1;  // the lead byte whose second byte `at` is
    }
    pos = at + 1;
  }
}

// An offset from which `what` could match byte for byte (or, ignoring case, whose first byte
// could), before the character boundaries are looked at.
std::size_t ForwardSearch::NextCandidate(std::size_t from) {
  if (from > text_.size() || what_.size() > text_.size() - from) return npos;
  if (case_ == Case::Respect) return text_.find(what_, from);
  const std::size_t at = IsLetter(what_[0]) ? NextLetter(from) : FindByte(text_, from, what_[0]);
  return at + what_.size() <= text_.size() ? at : npos;
}

// Each form of the letter is looked for once per stretch of text, so the walk stays linear.
std::size_t ForwardSearch::NextLetter(std::size_t from) {
  const char small = Fold(what_[0]);
  const char capital = static_cast<char>(small - 'a' + 'A');
  if (!lettersFound_ || nextSmall_ < from) nextSmall_ = FindByte(text_, from, small);
  if (!lettersFound_ || nextCapital_ < from) nextCapital_ = FindByte(text_, from, capital);
  lettersFound_ = true;
  return std::min(nextSmall_, nextCapital_);
}

std::size_t FindBackward(std::string_view text, std::string_view what, std::size_t last, Case c) {
  if (what.empty() || what.size() > text.size()) return npos;
  last = std::min(last, text.size() - what.size());
  const bool letterFirst = c == Case::Ignore && IsLetter(what[0]);
  const char first = letterFirst ? Fold(what[0]) : what[0];
  // The run start found for one candidate serves every later (lower) candidate inside that run.
  std::size_t run = npos;
  for (std::size_t end = last + 1; end > 0;) {
    std::size_t at = 0;
    if (letterFirst) {
      at = end - 1;
      if (Fold(text[at]) != first) {
        end = at;
        continue;
      }
    } else {
      const void* found = memrchr(text.data(), first, end);
      if (found == nullptr) return npos;
      at = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
    }
    if (run == npos || at < run) run = RunStart(text, at, 0);
    if ((at - run) % 2 == 0 && MatchesAt(text, at, what, c)) return at;
    end = at;
  }
  return npos;
}

}  // namespace velmora::text::detail
