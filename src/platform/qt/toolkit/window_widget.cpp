#include "platform/qt/toolkit/window_widget.h"

#include <QCloseEvent>
#include <QPainter>
#include <QTimer>

namespace velmora::qt {

WindowWidget::WindowWidget(bool framed, std::string_view background)
    : QWidget(nullptr, framed ? Qt::Window : Qt::Window | Qt::FramelessWindowHint) {
  if (!background.empty()) {
    background_.loadFromData(reinterpret_cast<const uchar*>(background.data()),
                             static_cast<uint>(background.size()));
  }
}

void WindowWidget::closeEvent(QCloseEvent* event) {
  if (onCloseRequested && !onCloseRequested()) {
    event->ignore();
    return;
  }
  event->accept();
  if (onClosed) onClosed();
}

void WindowWidget::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (onGeometryOrShown) onGeometryOrShown();
}

void WindowWidget::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (onGeometryOrShown) onGeometryOrShown();
}

void WindowWidget::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (onGeometryOrShown) onGeometryOrShown();
}

void WindowWidget::showAsLastShown() {
  // The window manager forgets the maximized state of a window taken off the screen or mapped
  // minimized, while Qt still holds it and would not ask again: the window is shown normal
  // first, and maximized once the window manager has it back on the screen.
  maximizeOnceShown_ = shownMaximized_;
  showNormal();
}

void WindowWidget::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange && isVisible() && !isMinimized()) {
    if (maximizeOnceShown_ && !isMaximized()) {
      maximizeOnceShown_ = false;
      QTimer::singleShot(0, this, [this] { showMaximized(); });
    } else {
      shownMaximized_ = isMaximized();
    }
  }
  QWidget::changeEvent(event);
}

void WindowWidget::paintEvent(QPaintEvent* event) {
  if (!background_.isNull()) {
    QPainter painter(this);
    painter.drawPixmap(rect(), background_);
  }
  QWidget::paintEvent(event);
}

}  // namespace velmora::qt
