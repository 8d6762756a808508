/*
 * Keeps the text as GBK bytes in the model and as a QString in the QLineEdit. A program write
 * changes the model, then queues the widget's update; a user's edit comes through textChanged,
 * which stores the new text before TextChanged goes out.
 */
#include "platform/qt/controls/qt_edit_box.h"

#include <QKeyEvent>

#include "platform/qt/controls/key_codes.h"

namespace velmora::qt {

// Raises the key event before the edit box sees the key, as the system's handlers expect.
class QtEditBox::KeyWatcher final : public QObject {
 public:
  KeyWatcher(QtEditBox& box, QObject* parent) : QObject(parent), box_(box) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const auto& key = static_cast<const QKeyEvent&>(*event);
      box_.raise(platform::EventKind::KeyPressed, virtualKeyCode(key), shiftState(key));
    }
    // The base filter returns false, so the key still reaches the edit box after its event was
    // raised.
    return QObject::eventFilter(watched, event);
  }

 private:
  QtEditBox& box_;
};

QtEditBox::QtEditBox(const platform::ControlSpec& design, QWidget* parent, ControlHost& host)
    : QtControl(design, new QLineEdit(fromGbk(design.caption), parent), host),
      text_(design.caption) {
  auto* edit = static_cast<QLineEdit*>(widget());
  edit->installEventFilter(new KeyWatcher(*this, edit));
  QObject::connect(edit, &QLineEdit::textChanged, edit, [this](const QString& text) {
    {
      std::lock_guard lock(mutex_);
      text_ = toGbk(text);
    }
    // Raised after the lock is released: mutex_ is not recursive, and a handler calling text() on
    // this thread would block on it.
    raise(platform::EventKind::TextChanged);
  });
}

std::string QtEditBox::text() const {
  std::lock_guard lock(mutex_);
  return text_;
}

void QtEditBox::setText(const std::string& text) {
  {
    std::lock_guard lock(mutex_);
    text_ = text;
  }
  applyLatest(UpdateSlot::Text,
              [value = fromGbk(text)](QWidget& w) { static_cast<QLineEdit&>(w).setText(value); });
}

}  // namespace velmora::qt
