#include "page_order.h"

#include "text/text.h"

namespace velmora::docgen {

bool NameOrderLess(const std::string& a, const std::string& b) {
  const std::string fa = text::ToLower(a);
  const std::string fb = text::ToLower(b);
  return fa != fb ? fa < fb : a < b;
}

bool IsTailIgnoringCase(const std::string& a, const std::string& b) {
  if (b.size() > a.size()) return false;
  return text::ToLower(a.substr(a.size() - b.size())) == text::ToLower(b);
}

std::vector<std::string> PlaceTailsFirst(std::vector<std::string> names) {
  // Names equal ignoring case are refused elsewhere; between different names "is the tail of"
  // is a strict order, so inserting each name before its first longer match keeps the part
  // already placed in order.
  for (std::size_t i = 1; i < names.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (names[j].size() > names[i].size() && IsTailIgnoringCase(names[j], names[i])) {
        std::string moved = std::move(names[i]);
        names.erase(names.begin() + static_cast<long>(i));
        names.insert(names.begin() + static_cast<long>(j), std::move(moved));
        break;
      }
    }
  }
  return names;
}

}  // namespace velmora::docgen
