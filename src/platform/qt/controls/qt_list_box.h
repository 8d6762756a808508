/*
 * Declares a list box whose texts and selection flags are parallel vectors under the inherited
 * mutex, with two row numbers kept beside them.
 */
#pragma once
#include <vector>

#include "platform/qt/controls/qt_control.h"

namespace velmora::qt {

class QtListBox final : public QtControl<platform::ListBox> {
 public:
  QtListBox(const platform::ControlSpec& design, QWidget* parent, ControlHost& host);
  void clear() override;
  void addItem(const std::string& text) override;
  int count() const override;
  std::string itemText(int index) const override;
  bool isSelected(int index) const override;
  void setSelected(int index, bool selected) override;
  int selectedIndex() const override;
  int current() const override;
  void setCurrent(int index) override;
  void suspendRedraw() override;
  void resumeRedraw() override;

 private:
  void takeUserSelection();
  // Reads items_ without locking: callers must already hold mutex_, and locking it again here
  // would deadlock.
  bool valid(int index) const { return index >= 0 && index < static_cast<int>(items_.size()); }

  std::vector<std::string> items_;
  std::vector<bool> selected_;
  int current_ = -1;
  int lastSelected_ = -1;
};

}  // namespace velmora::qt
