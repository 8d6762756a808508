#pragma once
// Matching of identifier-like words (keywords such as "As", parameter names, tag remnants) as whole
// words only: a match must not be preceded or followed by an ASCII letter, digit or underscore, so
// that "As" is not found in "GetAsyncKeyState" nor "x" in "xSrc". An end of the word that is not
// itself a letter, digit or underscore (the space of " right") may touch anything.
// The texts are GBK, so the scan walks whole characters: the trail byte of a double-byte
// character is never taken for an ASCII letter, and no match starts inside a character.
#include <string>
#include <string_view>
#include <vector>

#include "text/text.h"

namespace velmora::convert {

// Replaces every whole-word occurrence of `word`, left to right and without overlap. An empty
// `word` changes nothing.
std::string ReplaceWord(std::string_view text, std::string_view word, std::string_view with,
                        text::Case c = text::Case::Respect);
std::string DeleteWord(std::string_view text, std::string_view word,
                       text::Case c = text::Case::Respect);

// The raw pieces between the whole-word occurrences of `word` (matched exactly): one more piece
// than there are occurrences, the empty ones included wherever they fall.
std::vector<std::string> SplitAtWordRaw(std::string_view text, std::string_view word);

// As text::Split, with whole-word delimiters: the empty piece after a delimiter that ends the
// text does not count, and an empty text yields no pieces.
std::vector<std::string> SplitAtWord(std::string_view text, std::string_view word);

}  // namespace velmora::convert
