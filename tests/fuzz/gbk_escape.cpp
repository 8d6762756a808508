// Build-time helper for the fuzz build: clang has no -fexec-charset=GBK, so the GBK sources of the
// system are handed to it as copies in which every run of non-ASCII characters is written as octal
// escapes of its GBK bytes. Inside string literals that gives exactly the bytes GCC would emit;
// in comments the escapes are harmless. Raw string literals would keep the escapes literally, so
// the converted sources use none with non-ASCII text in them.
//
// Usage: velmora_gbk_escape <utf-8 source> <gbk-escaped copy>
#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

bool ToGbk(iconv_t cd, const std::string& utf8, std::string& gbk) {
  std::string in = utf8;
  gbk.assign(in.size() * 2 + 4, '\0');
  char* inPtr = in.data();
  std::size_t inLeft = in.size();
  char* outPtr = gbk.data();
  std::size_t outLeft = gbk.size();
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) return false;
  gbk.resize(gbk.size() - outLeft);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: velmora_gbk_escape <source> <copy>\n";
    return 2;
  }
  std::ifstream source(argv[1], std::ios::binary);
  if (!source) {
    std::cerr << argv[1] << ": cannot read\n";
    return 1;
  }
  const std::string text((std::istreambuf_iterator<char>(source)),
                         std::istreambuf_iterator<char>());
  iconv_t cd = iconv_open("GBK", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    std::cerr << "no UTF-8 to GBK conversion available\n";
    return 1;
  }

  // Line numbers stay those of the source, so sanitizer reports point into it.
  std::string out = "#line 1 \"" + std::string(argv[1]) + "\"\n";
  for (std::size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      out += text[i++];
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && static_cast<unsigned char>(text[end]) >= 0x80) ++end;
    std::string gbk;
    if (!ToGbk(cd, text.substr(i, end - i), gbk)) {
      std::cerr << argv[1] << ": byte " << i << " has no GBK form\n";
      return 1;
    }
    for (const char ch : gbk) {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\%03o", static_cast<unsigned char>(ch));
      out += escape;
    }
    i = end;
  }
  iconv_close(cd);

  std::ofstream copy(argv[2], std::ios::binary | std::ios::trunc);
  copy << out;
  if (!copy) {
    std::cerr << argv[2] << ": cannot write\n";
    return 1;
  }
  return 0;
}
