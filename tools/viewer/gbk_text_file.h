#pragma once
#include <QString>
#include <optional>

namespace velmora::viewer {

// The whole file decoded from GBK (code page 936), CR LF shown as one line break; nothing when
// the file cannot be read.
std::optional<QString> readGbkTextFile(const QString& path);

}  // namespace velmora::viewer
