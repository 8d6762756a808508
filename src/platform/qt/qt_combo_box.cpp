/*
 * Keeps a combo box's choice twice: in the Qt widget, and in current_ under mutex_ for callers to
 * read. A user's pick reaches current_ through the signal connected in the constructor; a
 * program's choice is stored first and then passed to the widget. The item list stays in its GBK
 * form and is read without the lock, since no method here changes it.
 */
#include "platform/qt/qt_combo_box.h"

#include <QComboBox>

namespace velmora::qt {

QtComboBox::QtComboBox(const platform::ControlSpec& design, QWidget* parent, ControlHost& host)
    : QtControl(design, new QComboBox(parent), host), items_(design.items) {
  auto* combo = static_cast<QComboBox*>(widget());
  for (const std::string& item : items_) combo->addItem(fromGbk(item));
  // The first mode shows until the user picks another.
  current_ = items_.empty() ? -1 : 0;
  // Set before the signal is connected, so the first selection does not run the handler.
  combo->setCurrentIndex(current_);
  QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [this](int index) {
    std::lock_guard lock(mutex_);
    current_ = index;
  });
}

int QtComboBox::current() const {
  std::lock_guard lock(mutex_);
  return current_;
}

void QtComboBox::setCurrent(int index) {
  {
    std::lock_guard lock(mutex_);
    // With three items, 0 to 2 are kept, while 3 or -5 is stored as -1, Qt's index for no
    // selection.
    current_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1;
  }
  // The lock has ended by now, because changing the widget's index fires the handler above, which
  // takes mutex_ itself.
  apply([index](QWidget& w) { static_cast<QComboBox&>(w).setCurrentIndex(index); });
}

int QtComboBox::count() const {
  return static_cast<int>(items_.size());
}

// An index outside the list, such as the -1 of no selection, gives an empty string.
std::string QtComboBox::itemText(int index) const {
  return index >= 0 && index < count() ? items_[static_cast<std::size_t>(index)] : std::string();
}

}  // namespace velmora::qt
