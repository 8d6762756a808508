/*
 * Raises TimerElapsed at each timeout of a QTimer. Having no widget, the base's guarded updates
 * would do nothing, so period changes go through a queue of its own.
 */
#include "platform/qt/controls/qt_timer.h"

namespace velmora::qt {

QtTimer::QtTimer(const platform::ControlSpec& design, QObject* owner, ControlHost& host)
    : QtControl(design, nullptr, host), timer_(new QTimer(owner)), period_(design.period) {
  QObject::connect(timer_, &QTimer::timeout, timer_,
                   [this] { raise(platform::EventKind::TimerElapsed); });
  start(*timer_, period_);
}

void QtTimer::start(QTimer& timer, int milliseconds) {
  // Starting a running timer begins its interval anew; 0 or less stops it.
  if (milliseconds > 0) {
    timer.start(milliseconds);
  } else {
    timer.stop();
  }
}

int QtTimer::period() const {
  std::lock_guard lock(mutex_);
  return period_;
}

void QtTimer::setPeriod(int milliseconds) {
  {
    std::lock_guard lock(mutex_);
    period_ = milliseconds;
  }
  QPointer<QTimer> timer = timer_;
  timerQueue_.push([timer, milliseconds] {
    if (timer) start(*timer, milliseconds);
  });
}

}  // namespace velmora::qt
