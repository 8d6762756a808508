#pragma once
#include <QPixmap>
#include <QWidget>
#include <functional>

namespace velmora::qt {

// The top-level widget of a loaded window: it paints the background picture and tells its
// owner about close requests, moves and showing.
class WindowWidget final : public QWidget {
 public:
  WindowWidget(bool framed, std::string_view background);

  std::function<bool()> onCloseRequested;  // true lets it close
  std::function<void()> onClosed;
  std::function<void()> onGeometryOrShown;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap background_;
};

}  // namespace velmora::qt
