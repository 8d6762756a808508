/*
 * Holds the texts of a combo box in a constant vector, which can be read without the mutex, beside
 * a current index that starts at -1.
 */
#pragma once
#include <vector>

#include "platform/qt/controls/qt_control.h"

namespace velmora::qt {

class QtComboBox final : public QtControl<platform::ComboBox> {
 public:
  QtComboBox(const platform::ControlSpec& design, QWidget* parent, ControlHost& host);
  int current() const override;
  void setCurrent(int index) override;
  int count() const override;
  std::string itemText(int index) const override;

 private:
  const std::vector<std::string> items_;
  int current_ = -1;
};

}  // namespace velmora::qt
