/*
 * Writes a C++ source file as one string: the values become char arrays and constants, and a
 * generated function copies or points them into an app::EmbeddedData. The names in the generated
 * text must match those that embedded_documentation.h declares.
 */
#include "embedded_source.h"

namespace velmora::docgen {
namespace {

// A string literal of octal escapes, every byte three digits, so no escape runs into the next
// byte and no character set conversion touches the bytes.
std::string Literal(const std::string& bytes) {
  static const char digits[] = "01234567";
  std::string out = "\"";
  std::size_t column = 0;
  // Unsigned bytes keep the top digit between 0 and 3: 0xC4 becomes \304, where a negative char
  // would give \704.
  for (unsigned char c : bytes) {
    out += '\\';
    out += digits[(c >> 6) & 7];
    out += digits[(c >> 3) & 7];
    out += digits[c & 7];
    // Closes the literal after 40 bytes and opens another on the next line; the compiler joins
    // neighbouring literals, and an empty last one adds nothing.
    if (++column == 40) {
      out += "\"\n    \"";
      column = 0;
    }
  }
  return out + "\"";
}

}  // namespace

std::string EmbeddedSource(const EmbeddedValues& v) {
  std::string out;
  out += "// Made by the documentation generator from content/ at build time.\n";
  out += "#include \"embedded_documentation.h\"\n\n";
  out += "namespace velmora::documentation {\n";
  out += "namespace {\n\n";
  out += "constexpr char kBlock[] =\n    " + Literal(v.documentationBlock) + ";\n";
  out += "constexpr char kPicture[] =\n    " + Literal(v.angleArcPicture) + ";\n";
  out += "constexpr char kDocumentationPassword[] = " + Literal(v.documentationPassword) + ";\n";
  out += "constexpr char kIndexCachePassword[] = " + Literal(v.indexCachePassword) + ";\n\n";
  out += "}  // namespace\n\n";
  out += "const std::size_t kDocumentationBlockLength = " +
         std::to_string(v.documentationBlock.size()) + ";\n";
  out += "const std::size_t kIndexCacheSize = " + std::to_string(v.indexCacheSize) + ";\n";
  out += "const int kIndexCacheCount = " + std::to_string(v.indexCacheCount) + ";\n\n";
  out += "app::EmbeddedData EmbeddedDocumentation() {\n";
  out += "  app::EmbeddedData data;\n";
  // The explicit length keeps zero bytes inside the block, and the minus 1 leaves out the
  // literal's closing zero.
  out += "  data.documentationBlock = std::string_view(kBlock, sizeof kBlock - 1);\n";
  out += "  data.documentationBlockLength = kDocumentationBlockLength;\n";
  out +=
      "  data.documentationPassword.assign(kDocumentationPassword, sizeof kDocumentationPassword - "
      "1);\n";
  out += "  data.indexCachePassword.assign(kIndexCachePassword, sizeof kIndexCachePassword - 1);\n";
  out += "  data.indexCacheSize = kIndexCacheSize;\n";
  out += "  data.indexCacheCount = kIndexCacheCount;\n";
  out += "  data.angleArcPicture = std::string_view(kPicture, sizeof kPicture - 1);\n";
  out += "  return data;\n";
  out += "}\n\n";
  out += "}  // namespace velmora::documentation\n";
  return out;
}

}  // namespace velmora::docgen
