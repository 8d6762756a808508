#pragma once
// Pictures of windows for the test artifacts.
#include <QImage>
#include <QString>

class QWidget;

namespace velmora::guitest {

// The window as it is on the screen, with the content of the browser pages in it.
QImage grabWindowWithPages(QWidget* window);

// The share of a picture's pixels that are dark enough to be text or lines.
double inkShare(const QImage& picture);

// Where the pictures go: $VELMORA_ARTIFACTS, else the build's artifacts folder.
QString artifactsFolder();

}  // namespace velmora::guitest
