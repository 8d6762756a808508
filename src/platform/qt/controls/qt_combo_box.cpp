#include "platform/qt/controls/qt_combo_box.h"

#include <QApplication>
#include <QComboBox>
#include <QProxyStyle>

namespace velmora::qt {
namespace {

// Opens the list below the box, as a Windows drop-down list does; Qt's style would lay the list
// over the box with the current item on it.
class ListBelowStyle final : public QProxyStyle {
 public:
  // The application's style, but for the one hint.
  ListBelowStyle() : QProxyStyle(QApplication::style()->name()) {}
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

}  // namespace

QtComboBox::QtComboBox(const platform::ControlSpec& design, QWidget* parent, ControlHost& host)
    : QtControl(design, new QComboBox(parent), host), items_(design.items) {
  auto* combo = static_cast<QComboBox*>(widget());
  auto* style = new ListBelowStyle;
  style->setParent(combo);
  combo->setStyle(style);
  for (const std::string& item : items_) combo->addItem(fromGbk(item));
  // A drop-down combo's closed field takes its height from its font, whatever height the form
  // gives the control (that height is the dropped list's on Windows).
  combo->resize(design.place.width, combo->sizeHint().height());
  // The first mode shows until the user picks another.
  current_ = items_.empty() ? -1 : 0;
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
    current_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1;
  }
  apply([index](QWidget& w) { static_cast<QComboBox&>(w).setCurrentIndex(index); });
}

int QtComboBox::count() const {
  return static_cast<int>(items_.size());
}

std::string QtComboBox::itemText(int index) const {
  return index >= 0 && index < count() ? items_[static_cast<std::size_t>(index)] : std::string();
}

}  // namespace velmora::qt
