/*
 * Builds a popup QMenu from a design and turns a chosen item into an event for the host. The
 * design's items are kept as well, so questions by index are answered without asking Qt.
 */
#include "platform/qt/toolkit/qt_menu.h"

#include "platform/qt/system/gbk.h"

namespace velmora::qt {

QtMenu::QtMenu(const platform::MenuSpec& design, QWidget* owner, ControlHost& host)
    : caption_(design.caption),
      items_(design.items),
      menu_(new QMenu(fromGbk(design.caption), owner)) {
  for (const platform::MenuItemSpec& item : items_) {
    // isSeparator makes the same test, so its answers match what is shown.
    if (item.separator || item.caption.empty()) {
      menu_->addSeparator();
      continue;
    }
    QAction* action = menu_->addAction(fromGbk(item.caption));
    // The caption is copied but host is held by reference, so host must outlive the menu.
    QObject::connect(action, &QAction::triggered, menu_, [&host, caption = item.caption] {
      platform::Event event;
      event.kind = platform::EventKind::MenuItemSelected;
      event.source = caption;
      host.raise(event);
    });
  }
}

// An index out of range gives an empty caption, just as a separator does.
std::string QtMenu::itemCaption(int index) const {
  if (index < 0 || index >= itemCount()) return {};
  const auto& item = items_[static_cast<std::size_t>(index)];
  return item.separator ? std::string() : item.caption;
}

bool QtMenu::isSeparator(int index) const {
  if (index < 0 || index >= itemCount()) return false;
  const auto& item = items_[static_cast<std::size_t>(index)];
  return item.separator || item.caption.empty();
}

}  // namespace velmora::qt
