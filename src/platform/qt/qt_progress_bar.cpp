/*
 * Keeps a progress bar's maximum and position under mutex_ and mirrors them to the Qt widget.
 * Getters return the values exactly as they were set; limits are applied only on the way to the
 * widget.
 */
#include "platform/qt/qt_progress_bar.h"

#include <QProgressBar>
#include <algorithm>

namespace velmora::qt {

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
  // A negative maximum shows as 0, the bar's lower end, while maximum() still returns the negative
  // number.
  apply([maximum](QWidget& w) { static_cast<QProgressBar&>(w).setMaximum(std::max(maximum, 0)); });
}

int QtProgressBar::position() const {
  std::lock_guard lock(mutex_);
  return position_;
}

// With a maximum of 100, setting 150 fills the bar, yet position() returns 150.
void QtProgressBar::setPosition(int position) {
  {
    std::lock_guard lock(mutex_);
    position_ = position;
  }
  // The bar shows the position within its range, as a Windows progress bar does.
  apply([position](QWidget& w) {
    auto& bar = static_cast<QProgressBar&>(w);
    // Limits are read from the bar when the update runs. Without the clamp, QProgressBar would
    // ignore a value outside its range and keep the old one.
    bar.setValue(std::clamp(position, bar.minimum(), bar.maximum()));
  });
}

}  // namespace velmora::qt
