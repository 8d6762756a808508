#pragma once
// The system speaks GBK; Qt speaks UTF-16. These two are the only crossings.
#include <QString>
#include <string>
#include <string_view>

namespace velmora::qt {

QString fromGbk(std::string_view bytes);
std::string toGbk(const QString& text);

}  // namespace velmora::qt
