#pragma once
// Which bytes of a GBK text form one character. A lead byte (0x81-0xFE) takes the byte after it
// with it, whatever that byte is; every other byte is a character of its own, and so is a lead
// byte that ends the text. Every matching operation of the text layer, the converter and the
// documentation generator walk texts by this one rule.
#include <cstddef>
#include <string_view>

namespace velmora::text {

constexpr bool IsLeadByte(char byte) {
  const auto b = static_cast<unsigned char>(byte);
  return b >= 0x81 && b <= 0xFE;
}

// Byte length, 1 or 2, of the character that begins at the 0-based offset `at`.
constexpr std::size_t CharacterLength(std::string_view text, std::size_t at) {
  return IsLeadByte(text[at]) && at + 1 < text.size() ? 2 : 1;
}

// An ASCII capital to its small letter; every other byte stays. Meant for single-byte characters:
// the second byte of a double-byte character is never folded.
constexpr char Fold(char byte) {
  return (byte >= 'A' && byte <= 'Z') ? static_cast<char>(byte - 'A' + 'a') : byte;
}

}  // namespace velmora::text
