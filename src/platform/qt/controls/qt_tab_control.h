#pragma once
#include <vector>

#include "platform/qt/controls/qt_control.h"

class QTabBar;

namespace velmora::qt {

// A tab bar along the top; the controls of each tab are children of the tab control, placed in
// its coordinates, and seen only while their tab is current.
class QtTabControl final : public QtControl<platform::TabControl> {
 public:
  QtTabControl(const platform::ControlSpec& design, QWidget* parent, ControlHost& host);
  int current() const override;
  void setCurrent(int tab) override;
  int count() const override;
  std::string title(int tab) const override;

  void addMember(int tab, TabMember& member);  // UI thread, while the window is built

 private:
  void showTab(int tab);  // UI thread
  QTabBar* bar_;
  const std::vector<std::string> titles_;
  std::vector<std::pair<int, TabMember*>> members_;
  int current_ = 0;
};

}  // namespace velmora::qt
