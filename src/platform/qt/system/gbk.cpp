/*
 * Converts text between GBK and UTF-16, with a fresh converter in each call so that no state
 * carries over.
 */
#include "platform/qt/system/gbk.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

namespace velmora::qt {

QString fromGbk(std::string_view bytes) {
  QStringDecoder decoder("GBK");
  // The length is passed along, as the view need not end in a zero byte.
  return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string toGbk(const QString& text) {
  QStringEncoder encoder("GBK");
  const QByteArray bytes = encoder.encode(text);
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace velmora::qt
