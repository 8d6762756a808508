#pragma once
// Inside the system a path has the Windows form ("\" separators, GBK). Every file operation maps
// it to the native form here, and native paths that go back to the system (the browser's
// address) are mapped the other way.
#include <QString>
#include <string>

namespace velmora::qt {

QString nativePath(const std::string& windowsForm);
std::string windowsPath(const QString& native);

}  // namespace velmora::qt
