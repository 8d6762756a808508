#pragma once
// The embedded documentation: its decryption at start-up and the lookup of one page's HTML.
#include <string>
#include <string_view>

#include "store/page_head_table.h"
#include "world/world.h"

namespace velmora::store {

// Decrypts the embedded block into the documentation text. A block of another length than the
// one it was built with, or one that fails authentication, is a damaged install: the message box
// says so and the program ends; the documentation text stays empty.
void DecryptDocumentation(app::World& world);

// The HTML of the page called `name`: the text after the first occurrence of name + ".htm^开割点^"
// (ignoring the case of ASCII letters) up to the next "单文件分割点". A name that stands in no
// page gives the stretch that the same arithmetic gives with the hit taken as -1. The table of the
// page heads, built from this very text, spares the search of the whole text; without it, or
// where it cannot tell, the whole text is searched.
std::string FindPageText(const PageHeadTable& heads, std::string_view documentationText,
                         std::string_view name);

// The same rule as a plain forward scan with the text operations; the reference that the lookup
// above is tested and measured against.
std::string FindPageTextByLiteralScan(std::string_view documentationText, std::string_view name);

}  // namespace velmora::store
