/*
 * Declares a progress bar whose model keeps maximum and position as the program wrote them,
 * starting at 100 and 0.
 */
#pragma once
#include "platform/qt/controls/qt_control.h"

namespace velmora::qt {

class QtProgressBar final : public QtControl<platform::ProgressBar> {
 public:
  QtProgressBar(const platform::ControlSpec& design, QWidget* parent, ControlHost& host);
  int maximum() const override;
  void setMaximum(int maximum) override;
  int position() const override;
  void setPosition(int position) override;

 private:
  int maximum_ = 100;
  int position_ = 0;
};

}  // namespace velmora::qt
