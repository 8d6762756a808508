#pragma once
#include "platform/qt/qt_control.h"

namespace velmora::qt {

// A caption, drawn over the label's background picture when it has one.
class QtLabel final : public QtControl<platform::Label> {
 public:
  QtLabel(const platform::ControlSpec& design, QWidget* parent, ControlHost& host);
  std::string caption() const override;
  void setCaption(const std::string& caption) override;

 private:
  std::string caption_;
};

}  // namespace velmora::qt
