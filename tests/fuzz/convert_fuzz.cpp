// Feeds arbitrary bytes to the declaration converter as a page text. Whatever the page, the
// converter returns, shows at most one message, and gives either the empty text (exactly when the
// page holds no parameter table heading) or a declaration that opens with the version line and the
// command line and ends with a line break.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "convert/convert.h"
#include "text/text.h"

namespace {

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string page(reinterpret_cast<const char*>(data), size);
  int messages = 0;
  const std::string result =
      velmora::convert::ConvertDeclaration(page, [&messages](const std::string& text, int flags) {
        Require(!text.empty() && flags == 0);
        ++messages;
      });
  Require(page == std::string(reinterpret_cast<const char*>(data), size));
  Require(messages <= 1);
  if (!velmora::text::Contains(page, "类型及说明")) {
    Require(result.empty() && messages == 0);
    return 0;
  }
  constexpr std::string_view kOpening = ".版本 2\r\n\r\n.DLL命令 ";
  Require(std::string_view(result).substr(0, kOpening.size()) == kOpening);
  Require(result.size() >= 2 && result.substr(result.size() - 2) == "\r\n");
  return 0;
}
