#pragma once
#include <QMenu>
#include <QPointer>
#include <vector>

#include "platform/forms.h"
#include "platform/qt/controls/control_host.h"
#include "platform/window.h"

namespace velmora::qt {

// A menu that is only ever popped up; no menu bar shows it. Choosing an item raises
// MenuItemSelected with the item's caption as the source.
class QtMenu final : public platform::Menu {
 public:
  QtMenu(const platform::MenuSpec& design, QWidget* owner, ControlHost& host);
  std::string caption() const override { return caption_; }
  int itemCount() const override { return static_cast<int>(items_.size()); }
  std::string itemCaption(int index) const override;
  bool isSeparator(int index) const override;
  QMenu* menu() const { return menu_; }

 private:
  const std::string caption_;
  const std::vector<platform::MenuItemSpec> items_;
  QPointer<QMenu> menu_;
};

}  // namespace velmora::qt
