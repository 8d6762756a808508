#pragma once
#include <QPointer>
#include <QTimer>

#include "platform/qt/controls/qt_control.h"

namespace velmora::qt {

// A timer is a control of its window that is never shown; it has no widget.
class QtTimer final : public QtControl<platform::Timer> {
 public:
  QtTimer(const platform::ControlSpec& design, QObject* owner, ControlHost& host);
  int period() const override;
  void setPeriod(int milliseconds) override;

 private:
  static void start(QTimer& timer, int milliseconds);
  QPointer<QTimer> timer_;
  UpdateQueue timerQueue_;
  int period_ = 0;
};

}  // namespace velmora::qt
