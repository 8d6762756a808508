#pragma once
// The first half of the conversion: from the page's HTML to the reduced text, which begins with
// the library name and holds the declaration and the page's cells as plain text.
#include <string>
#include <string_view>

namespace velmora::convert {

// Deletes the line breaks, cuts off the page's tail, strips the tags, cuts away everything up to
// the library name and deletes the tag remnants.
std::string ReducePage(std::string_view pageText);

}  // namespace velmora::convert
