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

  // Brings a minimized or hidden window back as it was last on the screen: maximized, or at its
  // former size and place. Windows keeps that state for a hidden window; a window manager does not.
  void showAsLastShown();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QPixmap background_;
  bool shownMaximized_ = false;  // when last on the screen
  bool maximizeOnceShown_ = false;
};

}  // namespace velmora::qt
