/*
 * Converts the whole text in one iconv call, with an output buffer sized beforehand from the
 * input's length.
 */
#include "gbk.h"

#include <iconv.h>

#include <cerrno>

namespace velmora::docgen {

std::optional<std::string> Utf8ToGbk(std::string_view utf8) {
  iconv_t cd = iconv_open("GBK", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out(utf8.size() * 2 + 8, '\0');
  char* in = const_cast<char*>(utf8.data());
  std::size_t inLeft = utf8.size();
  char* outPtr = out.data();
  std::size_t outLeft = out.size();
  const std::size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  // iconv returns -1 on failure and otherwise the number of inexact conversions, so only 0 is
  // accepted.
  if (result != 0 || inLeft != 0) return std::nullopt;
  out.resize(out.size() - outLeft);
  return out;
}

}  // namespace velmora::docgen
