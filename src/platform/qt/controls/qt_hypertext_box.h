#pragma once
#include <vector>

#include "platform/qt/controls/qt_control.h"

namespace velmora::qt {

// The category fragment in a QTextBrowser; a click on <a event="name"> raises LinkClicked with
// that name.
class QtHyperTextBox final : public QtControl<platform::HyperTextBox> {
 public:
  QtHyperTextBox(const platform::ControlSpec& design, QWidget* parent, ControlHost& host);
  std::string html() const override { return html_; }
  std::string styleSheet() const override { return styleSheet_; }

  // The fragment as shown: links rewritten to "event:<n>", n the index into eventNames.
  static QString rowBrokenHtml(const QString& fragment);
  static QString linkedHtml(const QString& fragment, std::vector<std::string>& eventNames);

 private:
  const std::string html_;
  const std::string styleSheet_;
  std::vector<std::string> eventNames_;
};

}  // namespace velmora::qt
