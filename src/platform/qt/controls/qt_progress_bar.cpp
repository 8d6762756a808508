#include "platform/qt/controls/qt_progress_bar.h"

#include <QProgressBar>
#include <algorithm>

namespace velmora::qt {
namespace {

QProgressBar& bar(QWidget& w) {
  return static_cast<QProgressBar&>(w);
}

// A progress bar repaints itself at once whenever its value or range moves it, and in a window
// composed with the browser's view each repaint costs a frame's work. So its changes are made
// with its updates off, which leaves one ordinary paint for the window's next frame.
template <class F>
void changeWithoutRepaint(QProgressBar& bar, F change) {
  if (!bar.updatesEnabled()) {
    change();
    return;
  }
  bar.setUpdatesEnabled(false);
  change();
  bar.setUpdatesEnabled(true);
}

}  // namespace

QtProgressBar::QtProgressBar(const platform::ControlSpec& design, QWidget* parent,
                             ControlHost& host)
    : QtControl(design, new QProgressBar(parent), host) {
  auto* bar = static_cast<QProgressBar*>(widget());
  bar->setRange(0, maximum_);
  bar->setValue(position_);
  bar->setTextVisible(false);
}

int QtProgressBar::maximum() const {
  std::lock_guard lock(mutex_);
  return maximum_;
}

void QtProgressBar::setMaximum(int maximum) {
  {
    std::lock_guard lock(mutex_);
    maximum_ = maximum;
  }
  applyLatest(UpdateSlot::Maximum, [maximum](QWidget& w) {
    const int shown = std::max(maximum, 0);
    if (bar(w).maximum() != shown) changeWithoutRepaint(bar(w), [&] { bar(w).setMaximum(shown); });
  });
}

int QtProgressBar::position() const {
  std::lock_guard lock(mutex_);
  return position_;
}

void QtProgressBar::setPosition(int position) {
  {
    std::lock_guard lock(mutex_);
    position_ = position;
  }
  // The bar shows the position within its range, as a Windows progress bar does.
  applyLatest(UpdateSlot::Position, [position](QWidget& w) {
    const int shown = std::clamp(position, bar(w).minimum(), bar(w).maximum());
    if (bar(w).value() != shown) changeWithoutRepaint(bar(w), [&] { bar(w).setValue(shown); });
  });
}

}  // namespace velmora::qt
