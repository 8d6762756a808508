#pragma once
// Printing GBK texts readably: as UTF-8 where they convert, with the bytes that do not as \xNN.
#include <string>
#include <string_view>

namespace velmora::snapshot {

std::string Readable(std::string_view gbk);
std::string Hex(std::string_view bytes);

}  // namespace velmora::snapshot
