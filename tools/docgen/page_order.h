#pragma once
// The order of the pages in the documentation text.
#include <string>
#include <vector>

namespace velmora::docgen {

// Names compare by their ASCII-lower-cased bytes, then by their bytes.
bool NameOrderLess(const std::string& a, const std::string& b);

// `a` ends with `b`, ignoring the case of ASCII letters.
bool IsTailIgnoringCase(const std::string& a, const std::string& b);

// Moves each name in front of the first earlier name that it is the tail of, so that looking a
// name up by its first occurrence finds its own page. The rest of the order stays.
std::vector<std::string> PlaceTailsFirst(std::vector<std::string> names);

}  // namespace velmora::docgen
