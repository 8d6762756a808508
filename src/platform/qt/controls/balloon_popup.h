#pragma once
#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace velmora::qt {

// A small frameless popup at a screen point: a bold title line with the body below; it goes
// away after a few seconds or at a click.
class BalloonPopup final : public QWidget {
 public:
  BalloonPopup();
  // `text` is the title line, an empty line, then the body.
  void popUp(int x, int y, const QString& text);
  QString title() const { return title_->text(); }
  QString body() const { return body_->text(); }

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QLabel* title_;
  QLabel* body_;
  QTimer hideTimer_;
};

}  // namespace velmora::qt
