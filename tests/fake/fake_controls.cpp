/*
 * Stands in for the program's window controls in tests: each fake keeps its state in memory, and
 * draws or opens nothing here. MakeFakeControl picks the class from the design's kind, and the
 * constructors take starting values from that design. The program's side then writes through the
 * setters, which drop the write once alive() is false, while the getters go on giving the last
 * state. Some fakes also log the values set, in order, so a test can check the steps and not just
 * the end state. userSelects and userNavigates play the user's part and do not ask alive(). State
 * that can change is read and written under mutex_, and lists are returned as copies.
 */
#include "fake/fake_controls.h"

namespace velmora::fake {

FakeButton::FakeButton(const platform::ControlSpec& design, platform::Handle handle, Alive alive)
    : FakeControl(design, handle, std::move(alive)), caption_(design.caption), tag_(design.tag) {}
std::string FakeButton::caption() const {
  std::lock_guard lock(mutex_);
  return caption_;
}
void FakeButton::setCaption(const std::string& caption) {
  std::lock_guard lock(mutex_);
  if (alive()) caption_ = caption;
}
std::string FakeButton::tag() const {
  std::lock_guard lock(mutex_);
  return tag_;
}
void FakeButton::setTag(const std::string& tag) {
  std::lock_guard lock(mutex_);
  if (alive()) tag_ = tag;
}

// An edit box has no separate starting text in the design: its caption serves as the first text.
FakeEditBox::FakeEditBox(const platform::ControlSpec& design, platform::Handle handle, Alive alive)
    : FakeControl(design, handle, std::move(alive)), text_(design.caption) {}
std::string FakeEditBox::text() const {
  std::lock_guard lock(mutex_);
  return text_;
}
void FakeEditBox::setText(const std::string& text) {
  std::lock_guard lock(mutex_);
  if (alive()) text_ = text;
}

FakeLabel::FakeLabel(const platform::ControlSpec& design, platform::Handle handle, Alive alive)
    : FakeControl(design, handle, std::move(alive)), caption_(design.caption) {}
std::string FakeLabel::caption() const {
  std::lock_guard lock(mutex_);
  return caption_;
}
// Each set is logged, even one that repeats the caption: setting "B" twice adds two entries. The
// constructor fills only caption_, so the design's caption is not logged by it.
void FakeLabel::setCaption(const std::string& caption) {
  std::lock_guard lock(mutex_);
  if (!alive()) return;
  caption_ = caption;
  captions_.push_back(caption);
}
std::vector<std::string> FakeLabel::captions() const {
  std::lock_guard lock(mutex_);
  return captions_;
}

// selected_ runs parallel to items_, one flag per item. The parentheses matter: they ask for that
// many unset flags, where braces would try to make a list holding the number itself.
FakeListBox::FakeListBox(const platform::ControlSpec& design, platform::Handle handle, Alive alive)
    : FakeControl(design, handle, std::move(alive)),
      items_(design.items),
      selected_(design.items.size()) {}
void FakeListBox::clear() {
  std::lock_guard lock(mutex_);
  if (!alive()) return;
  // Both lists empty together and both indexes go back to -1, so none is left pointing at an item
  // that is gone.
  items_.clear();
  selected_.clear();
  selectedIndex_ = -1;
  current_ = -1;
}
void FakeListBox::addItem(const std::string& text) {
  std::lock_guard lock(mutex_);
  if (!alive()) return;
  items_.push_back(text);
  // Keeps the flags as long as the items; without it the new item's index would lie past the end
  // of selected_.
  selected_.push_back(false);
}
int FakeListBox::count() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(items_.size());
}
// An index out of range gives the empty string, which a caller cannot tell from an item with empty
// text.
std::string FakeListBox::itemText(int index) const {
  std::lock_guard lock(mutex_);
  return inRange(index) ? items_[static_cast<std::size_t>(index)] : std::string();
}
bool FakeListBox::isSelected(int index) const {
  std::lock_guard lock(mutex_);
  return inRange(index) && selected_[static_cast<std::size_t>(index)];
}
// Changes one flag only; selectedIndex_ and current_ stay. After userSelects(0), setSelected(2,
// true) leaves items 0 and 2 both selected while selectedIndex() still gives 0.
void FakeListBox::setSelected(int index, bool selected) {
  std::lock_guard lock(mutex_);
  if (alive() && inRange(index)) selected_[static_cast<std::size_t>(index)] = selected;
}
int FakeListBox::selectedIndex() const {
  std::lock_guard lock(mutex_);
  return selectedIndex_;
}
int FakeListBox::current() const {
  std::lock_guard lock(mutex_);
  return current_;
}
// An index out of range is not ignored: it takes the current item away (-1). The selection flags
// are untouched.
void FakeListBox::setCurrent(int index) {
  std::lock_guard lock(mutex_);
  if (alive()) current_ = inRange(index) ? index : -1;
}
// A flag, not a counter: one resumeRedraw ends the suspension however many times this was called.
void FakeListBox::suspendRedraw() {
  std::lock_guard lock(mutex_);
  if (alive()) redrawSuspended_ = true;
}
void FakeListBox::resumeRedraw() {
  std::lock_guard lock(mutex_);
  if (alive()) redrawSuspended_ = false;
}
// A plain single choice: it replaces the whole selection and moves both indexes. With items 0 and
// 1 of three selected, userSelects(2) leaves only item 2. The range test comes first, so a bad
// index keeps the old selection.
void FakeListBox::userSelects(int index) {
  std::lock_guard lock(mutex_);
  if (!inRange(index)) return;
  selected_.assign(items_.size(), false);
  selected_[static_cast<std::size_t>(index)] = true;
  selectedIndex_ = index;
  current_ = index;
}
std::vector<std::string> FakeListBox::items() const {
  std::lock_guard lock(mutex_);
  return items_;
}
bool FakeListBox::redrawSuspended() const {
  std::lock_guard lock(mutex_);
  return redrawSuspended_;
}

FakeComboBox::FakeComboBox(const platform::ControlSpec& design, platform::Handle handle,
                           Alive alive)
    : FakeControl(design, handle, std::move(alive)) {}
int FakeComboBox::current() const {
  std::lock_guard lock(mutex_);
  return current_;
}
void FakeComboBox::setCurrent(int index) {
  std::lock_guard lock(mutex_);
  // count() is called with mutex_ held, so it must not lock it again. Of three items, index 2 is
  // kept and index 3 becomes -1.
  if (alive()) current_ = (index >= 0 && index < count()) ? index : -1;
}
// Needs no lock: the items come straight from the design, which no method here changes.
int FakeComboBox::count() const {
  return static_cast<int>(design().items.size());
}
std::string FakeComboBox::itemText(int index) const {
  return (index >= 0 && index < count()) ? design().items[static_cast<std::size_t>(index)]
                                         : std::string();
}

FakeProgressBar::FakeProgressBar(const platform::ControlSpec& design, platform::Handle handle,
                                 Alive alive)
    : FakeControl(design, handle, std::move(alive)) {}
int FakeProgressBar::maximum() const {
  std::lock_guard lock(mutex_);
  return maximum_;
}
void FakeProgressBar::setMaximum(int maximum) {
  std::lock_guard lock(mutex_);
  if (alive()) maximum_ = maximum;
}
int FakeProgressBar::position() const {
  std::lock_guard lock(mutex_);
  return position_;
}
// The position is stored as given, without comparing it with maximum_, so a test sees exactly what
// the program asked for.
void FakeProgressBar::setPosition(int position) {
  std::lock_guard lock(mutex_);
  if (!alive()) return;
  position_ = position;
  positions_.push_back(position);
}
std::vector<int> FakeProgressBar::positions() const {
  std::lock_guard lock(mutex_);
  return positions_;
}

FakeTabControl::FakeTabControl(const platform::ControlSpec& design, platform::Handle handle,
                               Alive alive)
    : FakeControl(design, handle, std::move(alive)) {}
int FakeTabControl::current() const {
  std::lock_guard lock(mutex_);
  return current_;
}
void FakeTabControl::setCurrent(int tab) {
  std::lock_guard lock(mutex_);
  // Unlike the combo box, a tab out of range leaves the current one: with three tabs and tab 1
  // shown, setCurrent(3) keeps 1.
  if (alive() && tab >= 0 && tab < count()) current_ = tab;
}
int FakeTabControl::count() const {
  return static_cast<int>(design().items.size());
}
std::string FakeTabControl::title(int tab) const {
  return (tab >= 0 && tab < count()) ? design().items[static_cast<std::size_t>(tab)]
                                     : std::string();
}

FakeTimer::FakeTimer(const platform::ControlSpec& design, platform::Handle handle, Alive alive)
    : FakeControl(design, handle, std::move(alive)), period_(design.period) {}
int FakeTimer::period() const {
  std::lock_guard lock(mutex_);
  return period_;
}
// Only records the period; no clock is started here.
void FakeTimer::setPeriod(int milliseconds) {
  std::lock_guard lock(mutex_);
  if (!alive()) return;
  period_ = milliseconds;
  periods_.push_back(milliseconds);
}
std::vector<int> FakeTimer::periods() const {
  std::lock_guard lock(mutex_);
  return periods_;
}

void FakeBalloonTip::popup(int x, int y, const std::string& text, int style, bool flag) {
  std::lock_guard lock(mutex_);
  if (alive()) popups_.push_back({x, y, text, style, flag});
}
std::vector<BalloonPopup> FakeBalloonTip::popups() const {
  std::lock_guard lock(mutex_);
  return popups_;
}

std::string FakeBrowser::address() const {
  std::lock_guard lock(mutex_);
  return address_;
}
void FakeBrowser::setAddress(const std::string& address) {
  std::lock_guard lock(mutex_);
  if (!alive()) return;
  address_ = address;
  addressSets_.push_back(address);
}
// Logs the mode alone; the address and its log stay as they were.
void FakeBrowser::reload(int mode) {
  std::lock_guard lock(mutex_);
  if (alive()) reloads_.push_back(mode);
}
std::vector<std::string> FakeBrowser::addressSets() const {
  std::lock_guard lock(mutex_);
  return addressSets_;
}
std::vector<int> FakeBrowser::reloads() const {
  std::lock_guard lock(mutex_);
  return reloads_;
}
// Changes the address without logging it, so addressSets() holds only what came through
// setAddress.
void FakeBrowser::userNavigates(const std::string& address) {
  std::lock_guard lock(mutex_);
  address_ = address;
}

std::unique_ptr<platform::Control> MakeFakeControl(const platform::ControlSpec& design,
                                                   platform::Handle handle, Alive alive) {
  using platform::ControlKind;
  // No default case, so compilers that check enum switches can warn when a kind is added without
  // its fake. Only one case runs, so alive is moved from once.
  switch (design.kind) {
    case ControlKind::Button:
      return std::make_unique<FakeButton>(design, handle, std::move(alive));
    case ControlKind::EditBox:
      return std::make_unique<FakeEditBox>(design, handle, std::move(alive));
    case ControlKind::ListBox:
      return std::make_unique<FakeListBox>(design, handle, std::move(alive));
    case ControlKind::ComboBox:
      return std::make_unique<FakeComboBox>(design, handle, std::move(alive));
    case ControlKind::Label:
      return std::make_unique<FakeLabel>(design, handle, std::move(alive));
    case ControlKind::ProgressBar:
      return std::make_unique<FakeProgressBar>(design, handle, std::move(alive));
    case ControlKind::TabControl:
      return std::make_unique<FakeTabControl>(design, handle, std::move(alive));
    case ControlKind::Timer:
      return std::make_unique<FakeTimer>(design, handle, std::move(alive));
    case ControlKind::BalloonTip:
      return std::make_unique<FakeBalloonTip>(design, handle, std::move(alive));
    case ControlKind::HyperTextBox:
      return std::make_unique<FakeHyperTextBox>(design, handle, std::move(alive));
    case ControlKind::Browser:
      return std::make_unique<FakeBrowser>(design, handle, std::move(alive));
  }
  // Reached only when the kind matches no case; the caller then gets a null pointer rather than a
  // control.
  return nullptr;
}

}  // namespace velmora::fake
