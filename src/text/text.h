#pragma once
// Byte-text operations on GBK texts. Positions are 1-based byte positions; a search that finds
// nothing yields -1. Every find, replacement, deletion and split matches whole characters only
// (characters.h): a match begins and ends on a character boundary of the text, so the second byte
// of one character and the first of the next never make a match. Ignoring case folds the
// single-byte ASCII letters A-Z and a-z only; the bytes of a double-byte character always match
// exactly, even where the second one looks like a letter.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "text/characters.h"

namespace velmora::text {

enum class Case { Respect, Ignore };

// First occurrence of `what` beginning at or after `start` (a start below 1 counts as 1).
// An empty `what` is never found.
int Find(std::string_view text, std::string_view what, int start = 1, Case c = Case::Respect);

// Last occurrence of `what` that begins at or before `from`; a `from` of -1 (or past the end)
// searches from the end of the text, and any other `from` below 1 finds nothing.
int FindLast(std::string_view text, std::string_view what, int from = -1, Case c = Case::Respect);

bool Contains(std::string_view text, std::string_view what, Case c = Case::Respect);

// Replaces the occurrences of `what` from left to right without overlap; the inserted text is not
// searched again. `count` below 0 means every occurrence. An empty `what` changes nothing.
std::string Replace(std::string_view text, std::string_view what, std::string_view with,
                    Case c = Case::Respect, int count = -1);
std::string Delete(std::string_view text, std::string_view what, Case c = Case::Respect,
                   int count = -1);

// The pieces between the occurrences of `delimiter`, matched exactly. An empty piece before the
// first delimiter or between two adjacent ones counts; the empty piece after a delimiter that ends
// the text does not; an empty text yields no pieces. An empty delimiter yields the text whole.
std::vector<std::string> Split(std::string_view text, std::string_view delimiter);

std::string RemoveSpaces(std::string_view text);  // every 0x20
std::string Trim(std::string_view text);          // 0x20 at both ends
std::string ToLower(std::string_view text);       // single-byte A-Z only

// First, last and middle bytes. A count at least what is there gives the whole rest; a count of
// 0 or below gives the empty text. `Mid` starts at the 1-based `start` (below 1 counts as 1).
std::string Left(std::string_view text, int count);
std::string Right(std::string_view text, int count);
std::string Mid(std::string_view text, int start, int count);

int Length(std::string_view text);

// For walks of their own by characters: whether `what` stands at the 0-based offset `at` of
// `text`, which begins a character, as whole characters (the rules above; a lead byte that ends
// `what` matches only where it also ends `text`).
bool MatchesAt(std::string_view text, std::size_t at, std::string_view what, Case c);

}  // namespace velmora::text
