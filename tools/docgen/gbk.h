#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace velmora::docgen {

// The GBK bytes of a UTF-8 text, or nothing when a character has no GBK form.
std::optional<std::string> Utf8ToGbk(std::string_view utf8);

}  // namespace velmora::docgen
