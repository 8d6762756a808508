/*
 * Shows one group of controls at a time under a QTabBar. A switch, by the user or through
 * setCurrent, ends in showTab, which tells each member whether its tab is the current one; the
 * member combines that with its own visible flag. The titles are constant, so count() and title()
 * take no lock.
 */
#include "platform/qt/controls/qt_tab_control.h"

#include <QTabBar>

namespace velmora::qt {

QtTabControl::QtTabControl(const platform::ControlSpec& design, QWidget* parent, ControlHost& host)
    : QtControl(design, new QWidget(parent), host), titles_(design.items) {
  bar_ = new QTabBar(widget());
  bar_->setDrawBase(true);
  bar_->setExpanding(false);
  // The three titles must fit the tab control's width side by side, as the form shows them.
  bar_->setUsesScrollButtons(false);
  bar_->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 5px; }"));
  for (const std::string& title : titles_) bar_->addTab(fromGbk(title));
  bar_->setGeometry(0, 0, design.place.width, bar_->sizeHint().height());
  current_ = titles_.empty() ? -1 : 0;
  bar_->setCurrentIndex(current_);
  QObject::connect(bar_, &QTabBar::currentChanged, bar_, [this](int tab) {
    {
      std::lock_guard lock(mutex_);
      current_ = tab;
    }
    showTab(tab);
  });
}

void QtTabControl::addMember(int tab, TabMember& member) {
  members_.emplace_back(tab, &member);
  // Takes the bar's present tab, so a member is right before any switch happens. Only its pointer
  // is kept: it must outlive later switches.
  member.setShownByTab(tab == bar_->currentIndex());
}

void QtTabControl::showTab(int tab) {
  for (auto [memberTab, member] : members_) member->setShownByTab(memberTab == tab);
}

int QtTabControl::current() const {
  std::lock_guard lock(mutex_);
  return current_;
}

void QtTabControl::setCurrent(int tab) {
  if (tab < 0 || tab >= count()) return;
  {
    std::lock_guard lock(mutex_);
    current_ = tab;
  }
  QTabBar* bar = bar_;
  apply([this, bar, tab](QWidget&) {
    bar->setCurrentIndex(tab);
    // The bar emits no currentChanged when it already shows `tab`, so the members are set here in
    // any case.
    showTab(tab);
  });
}

int QtTabControl::count() const {
  return static_cast<int>(titles_.size());
}

std::string QtTabControl::title(int tab) const {
  return tab >= 0 && tab < count() ? titles_[static_cast<std::size_t>(tab)] : std::string();
}

}  // namespace velmora::qt
