#include "platform/qt/system/paths.h"

#include <QFile>
#include <cstdlib>
#include <memory>

#include "platform/qt/system/gbk.h"

namespace velmora::qt {

QString nativePath(const std::string& windowsForm) {
  QString path = fromGbk(windowsForm);
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return path;
}

std::string windowsPath(const QString& native) {
  QString path = native;
  path.replace(QLatin1Char('/'), QLatin1Char('\\'));
  return toGbk(path);
}

bool survivesWindowsForm(const QString& native) {
  return nativePath(windowsPath(native)) == native;
}

QString settledFolder(const QString& folder) {
  // realpath also makes a relative folder absolute against the current one; the browser and
  // every comparison of addresses then see one spelling of each file.
  const std::unique_ptr<char, decltype(&std::free)> resolved(
      ::realpath(QFile::encodeName(folder).constData(), nullptr), &std::free);
  if (resolved == nullptr) return QString();
  QString settled = QFile::decodeName(resolved.get());
  if (!settled.endsWith(QLatin1Char('/'))) settled += QLatin1Char('/');
  return settled;
}

}  // namespace velmora::qt
