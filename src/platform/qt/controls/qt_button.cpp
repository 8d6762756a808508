/*
 * Keeps the caption and tag as GBK strings beside the Qt button, so reading them takes only the
 * mutex and never touches the widget. Clicks are passed on as Clicked events.
 */
#include "platform/qt/controls/qt_button.h"

namespace velmora::qt {

QtButton::QtButton(const platform::ControlSpec& design, QWidget* parent, ControlHost& host)
    : QtControl(design, new QPushButton(fromGbk(design.caption), parent), host),
      caption_(design.caption),
      tag_(design.tag) {
  auto* button = static_cast<QPushButton*>(widget());
  QObject::connect(button, &QPushButton::clicked, button,
                   [this] { raise(platform::EventKind::Clicked); });
}

std::string QtButton::caption() const {
  std::lock_guard lock(mutex_);
  return caption_;
}

void QtButton::setCaption(const std::string& caption) {
  {
    std::lock_guard lock(mutex_);
    caption_ = caption;
  }
  // Runs after the lock is released; caption() already returns the new text even if the widget has
  // yet to show it.
  apply([text = fromGbk(caption)](QWidget& w) { static_cast<QPushButton&>(w).setText(text); });
}

std::string QtButton::tag() const {
  std::lock_guard lock(mutex_);
  return tag_;
}

// The tag has no visible side, so no widget update follows.
void QtButton::setTag(const std::string& tag) {
  std::lock_guard lock(mutex_);
  tag_ = tag;
}

}  // namespace velmora::qt
