/*
 * Translates paths between the system's Windows form and the native form, so C:\a in GBK becomes
 * C:/a in UTF-16 and back.
 */
#include "platform/qt/paths.h"

#include "platform/qt/gbk.h"

namespace velmora::qt {

QString nativePath(const std::string& windowsForm) {
  QString path = fromGbk(windowsForm);
  // Runs after decoding, because the second byte of a GBK character can equal the code of "\".
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return path;
}

std::string windowsPath(const QString& native) {
  QString path = native;
  path.replace(QLatin1Char('/'), QLatin1Char('\\'));
  return toGbk(path);
}

}  // namespace velmora::qt
