/*
 * Makes GBK bytes printable, so that two runs can be compared with diff. Readable steps through
 * the text by the text layer's character lengths, copies ASCII as it stands and hands the rest to
 * one shared converter, while Hex shows the bare bytes.
 */
#include "snapshot_print.h"

#include <iconv.h>

#include <cstdio>

#include "text/text.h"

namespace velmora::snapshot {
namespace {

// One character at a time, so that a byte that is no GBK character spoils only itself.
class GbkToUtf8 {
 public:
  GbkToUtf8() : cd_(iconv_open("UTF-8", "GBK")) {}
  ~GbkToUtf8() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  GbkToUtf8(const GbkToUtf8&) = delete;
  GbkToUtf8& operator=(const GbkToUtf8&) = delete;

  bool Convert(std::string_view in, std::string& out) {
    // iconv_open signals failure with -1, not null; every double-byte character then comes out as
    // escapes.
    if (cd_ == reinterpret_cast<iconv_t>(-1)) return false;
    char buffer[16];
    char* from = const_cast<char*>(in.data());
    std::size_t fromLeft = in.size();
    char* to = buffer;
    std::size_t toLeft = sizeof buffer;
    // Puts the descriptor back in its initial state, so an earlier failed character cannot affect
    // this one.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd_, &from, &fromLeft, &to, &toLeft) == static_cast<std::size_t>(-1)) return false;
    // Reached only on success, so a refused character leaves `out` untouched for the caller's
    // escapes.
    out.append(buffer, static_cast<std::size_t>(to - buffer));
    return true;
  }

 private:
  iconv_t cd_;
};

std::string Escaped(unsigned char byte) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "\\x%02X", byte);
  return buffer;
}

}  // namespace

std::string Readable(std::string_view gbk) {
  static GbkToUtf8 converter;
  std::string out;
  for (std::size_t i = 0; i < gbk.size();) {
    const auto byte = static_cast<unsigned char>(gbk[i]);
    const std::size_t n = text::CharacterLength(gbk, i);
    if (byte < 0x80 && byte != '\r') {
      out += static_cast<char>(byte);
    } else if (byte == '\r') {
      // Made visible: CR LF prints as \r followed by a real line break.
      out += "\\r";
    } else if (!converter.Convert(gbk.substr(i, n), out)) {
      for (std::size_t k = 0; k < n; ++k) out += Escaped(static_cast<unsigned char>(gbk[i + k]));
    }
    i += n;
  }
  return out;
}

std::string Hex(std::string_view bytes) {
  std::string out;
  for (const char c : bytes) {
    char buffer[4];
    std::snprintf(buffer, sizeof buffer, "%02X", static_cast<unsigned char>(c));
    out += buffer;
  }
  return out;
}

}  // namespace velmora::snapshot
