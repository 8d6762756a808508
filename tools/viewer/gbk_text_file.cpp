/*
 * Loads the file whole and decodes it in one pass, then unifies the line ends.
 */
#include "gbk_text_file.h"

#include <QFile>
#include <QStringDecoder>

namespace velmora::viewer {

std::optional<QString> readGbkTextFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  QStringDecoder decoder("GBK");
  // Qt builds differ in whether they offer a GBK decoder.
  if (!decoder.isValid()) return std::nullopt;
  QString text = decoder.decode(bytes);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

}  // namespace velmora::viewer
