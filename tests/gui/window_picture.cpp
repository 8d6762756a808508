/*
 * Renders a window into an image, measures how much of an image is dark, and picks the folder for
 * such images.
 */
#include "window_picture.h"

#include <QWidget>
#include <QtGlobal>

namespace velmora::guitest {

QImage grabWindowWithPages(QWidget* window) {
  // WebEngine's render widget draws itself into the grab, on the offscreen platform too.
  return window->grab().toImage();
}

double inkShare(const QImage& picture) {
  // Returning here also avoids a division by zero pixels below.
  if (picture.isNull()) return 0;
  // In this format each pixel is one QRgb, so a scan line can be read as an array.
  const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
  qint64 dark = 0;
  for (int y = 0; y < pixels.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    for (int x = 0; x < pixels.width(); ++x) {
      if (qGray(line[x]) < 128) ++dark;
    }
  }
  return static_cast<double>(dark) / (static_cast<double>(pixels.width()) * pixels.height());
}

QString artifactsFolder() {
  // A variable that is set but empty counts as unset.
  const QString chosen = qEnvironmentVariable("VELMORA_ARTIFACTS");
  return chosen.isEmpty() ? QStringLiteral(VELMORA_BUILD_ARTIFACTS) : chosen;
}

}  // namespace velmora::guitest
