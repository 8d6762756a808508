#pragma once
// Where the pages' heads stand in the documentation text, found once after it is decrypted, so
// that a page lookup compares the name with the few bytes before each ".htm^开割点^" instead of
// searching the whole text from its first byte. The lookup gives what that search gives.
#include <string_view>

#include "world/page_head_table.h"

namespace velmora::store {

PageHeadTable BuildPageHeadTable(std::string_view documentationText);

// The first occurrence of name + ".htm^开割点^" in the documentation text, ignoring case, as the
// table finds it.
struct PageHeadHit {
  bool decided = false;  // false: the table cannot tell for this name or this text
  int position = -1;     // 1-based, or -1 when the text holds none
  int pageEnd = -1;      // when found: the separator that ends that page, or -1
};
PageHeadHit FindPageHead(const PageHeadTable& table, std::string_view documentationText,
                         std::string_view name);

}  // namespace velmora::store
