/*
 * Builds a window's controls and menus from its design and answers lookups by name or caption.
 * Lookups return the first match in design order, or null when there is none. Destroying a window
 * only clears flags, so its controls and menus remain allocated until the window object itself
 * goes.
 */
#include "fake/fake_window.h"

namespace velmora::fake {

// An index out of range and a separator both give an empty caption; isSeparator() tells them
// apart, being false for the former.
std::string FakeMenu::itemCaption(int index) const {
  if (index < 0 || index >= itemCount()) return {};
  const platform::MenuItemSpec& item = spec_.items[static_cast<std::size_t>(index)];
  return item.separator ? std::string() : item.caption;
}

bool FakeMenu::isSeparator(int index) const {
  return index >= 0 && index < itemCount() &&
         spec_.items[static_cast<std::size_t>(index)].separator;
}

FakeWindow::FakeWindow(const platform::WindowSpec& design, platform::EventSink& events,
                       platform::LoadMode mode, const std::function<platform::Handle()>& newHandle)
    : spec_(design),
      events_(events),
      mode_(mode),
      handle_(newHandle()),
      alive_(std::make_shared<std::atomic<bool>>(true)),
      visible_(design.visibleWhenLoaded),
      left_(design.place.left),
      top_(design.place.top) {
  for (const platform::ControlSpec& control : spec_.controls) {
    // The window has taken its handle already, so the controls follow it in design order. They
    // share its alive flag.
    controls_.push_back(MakeFakeControl(control, newHandle(), alive_));
  }
  for (const platform::MenuSpec& menu : spec_.menus) {
    menus_.push_back(std::make_unique<FakeMenu>(menu));
  }
}

void FakeWindow::destroy() {
  alive_->store(false);
  visible_ = false;
}

bool FakeWindow::visible() const {
  return visible_.load();
}

void FakeWindow::setVisible(bool visible) {
  // A destroyed window ignores this, so it cannot become visible again.
  if (exists()) visible_ = visible;
}

platform::Control* FakeWindow::control(const std::string& name) {
  for (auto& control : controls_) {
    if (control->name() == name) return control.get();
  }
  return nullptr;
}

platform::Menu* FakeWindow::menu(const std::string& caption) {
  for (auto& menu : menus_) {
    if (menu->caption() == caption) return menu.get();
  }
  return nullptr;
}

std::vector<platform::Control*> FakeWindow::controls() const {
  std::vector<platform::Control*> all;
  for (const auto& control : controls_) all.push_back(control.get());
  return all;
}

}  // namespace velmora::fake
