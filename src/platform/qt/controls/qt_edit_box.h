/*
 * Declares a text field whose GBK text lies under the inherited mutex, so that text() answers
 * without touching the widget.
 */
#pragma once
#include <QLineEdit>

#include "platform/qt/controls/qt_control.h"

namespace velmora::qt {

class QtEditBox final : public QtControl<platform::EditBox> {
 public:
  QtEditBox(const platform::ControlSpec& design, QWidget* parent, ControlHost& host);
  std::string text() const override;
  void setText(const std::string& text) override;

 private:
  class KeyWatcher;
  std::string text_;
};

}  // namespace velmora::qt
