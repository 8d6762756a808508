/*
 * A push button whose caption and tag live in its own fields, guarded by the mutex of the base
 * class; the widget only displays the caption.
 */
#pragma once
#include <QPushButton>

#include "platform/qt/controls/qt_control.h"

namespace velmora::qt {

class QtButton final : public QtControl<platform::Button> {
 public:
  QtButton(const platform::ControlSpec& design, QWidget* parent, ControlHost& host);
  std::string caption() const override;
  void setCaption(const std::string& caption) override;
  std::string tag() const override;
  void setTag(const std::string& tag) override;

 private:
  std::string caption_;
  std::string tag_;
};

}  // namespace velmora::qt
