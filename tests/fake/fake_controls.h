/*
 * Implements the platform's control interfaces with plain fields, so that code written against
 * them runs with no real window. A class template holds what the kinds share: the design, the
 * handle, visibility, the disabled state and counters. One class per kind adds its own content and
 * inherits the rest. The template's setters take the mutex, consult the shared alive flag and drop
 * the write once it is false, while its getters ignore the flag, so the last values stay readable
 * after destruction. Name, place and design are fixed at construction and are read without the
 * lock.
 */
#pragma once
// In-memory controls. Each keeps its state under its own mutex, as the real ones do, because the
// search worker reads and writes controls from its own thread. After its window is destroyed a
// control ignores writes. The extra accessors let a test look at what the system did.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/forms.h"

namespace velmora::fake {

using Alive = std::shared_ptr<const std::atomic<bool>>;

// `Interface` is the platform class to implement, so a FakeControl<platform::Label> can be used
// wherever a platform::Label is expected. A derived class adds only the overrides special to its
// kind and guards its own fields with the inherited mutex_.
template <class Interface>
class FakeControl : public Interface {
 public:
  // `alive` must not be null, because alive() dereferences it unchecked. The pointer is to a const
  // flag, so a control can read its window's state but not change it; sharing ownership keeps the
  // flag valid for as long as the control holds it.
  FakeControl(const platform::ControlSpec& design, platform::Handle handle, Alive alive)
      : spec_(design), handle_(handle), alive_(std::move(alive)), visible_(design.visible) {}

  std::string name() const override { return spec_.name; }
  platform::Handle handle() const override { return handle_; }
  int left() const override { return spec_.place.left; }
  int top() const override { return spec_.place.top; }
  int width() const override { return spec_.place.width; }
  int height() const override { return spec_.place.height; }
  bool visible() const override {
    std::lock_guard lock(mutex_);
    return visible_;
  }
  // A write after destruction returns normally and changes nothing, so the caller gets no sign
  // that it was dropped.
  void setVisible(bool visible) override {
    std::lock_guard lock(mutex_);
    if (alive()) visible_ = visible;
  }
  bool disabled() const override {
    std::lock_guard lock(mutex_);
    return disabled_;
  }
  void setDisabled(bool disabled) override {
    std::lock_guard lock(mutex_);
    if (alive()) disabled_ = disabled;
  }
  void setFocus() override {
    std::lock_guard lock(mutex_);
    // Counts requests and moves no focus: two calls while the window exists give 2, and a third
    // after its destruction still leaves 2.
    if (alive()) ++focusCount_;
  }
  void redraw() override {
    std::lock_guard lock(mutex_);
    if (alive()) ++redrawCount_;
  }

  // Returns a reference without locking, which works because spec_ is not changed after
  // construction. The reference is valid only while the control exists.
  const platform::ControlSpec& design() const { return spec_; }
  int focusCount() const {
    std::lock_guard lock(mutex_);
    return focusCount_;
  }
  int redrawCount() const {
    std::lock_guard lock(mutex_);
    return redrawCount_;
  }

 protected:
  // Call with mutex_ held.
  bool alive() const { return alive_->load(); }

  // Mutable so that const getters can lock it. It is not recursive: a derived method that holds it
  // must not call a locking method such as visible() or setDisabled(), or the thread blocks on
  // itself.
  mutable std::mutex mutex_;

 private:
  platform::ControlSpec spec_;
  platform::Handle handle_;
  Alive alive_;
  bool visible_;
  bool disabled_ = false;
  int focusCount_ = 0;
  int redrawCount_ = 0;
};

class FakeButton final : public FakeControl<platform::Button> {
 public:
  FakeButton(const platform::ControlSpec& design, platform::Handle handle, Alive alive);
  std::string caption() const override;
  void setCaption(const std::string& caption) override;
  std::string tag() const override;
  void setTag(const std::string& tag) override;

 private:
  std::string caption_;
  std::string tag_;
};

class FakeEditBox final : public FakeControl<platform::EditBox> {
 public:
  FakeEditBox(const platform::ControlSpec& design, platform::Handle handle, Alive alive);
  std::string text() const override;
  void setText(const std::string& text) override;

 private:
  std::string text_;
};

class FakeLabel final : public FakeControl<platform::Label> {
 public:
  FakeLabel(const platform::ControlSpec& design, platform::Handle handle, Alive alive);
  std::string caption() const override;
  void setCaption(const std::string& caption) override;
  // Returned by value, so a test can walk the list without holding the lock.
  std::vector<std::string> captions() const;  // every caption written, in order

 private:
  std::string caption_;
  std::vector<std::string> captions_;
};

class FakeListBox final : public FakeControl<platform::ListBox> {
 public:
  FakeListBox(const platform::ControlSpec& design, platform::Handle handle, Alive alive);
  void clear() override;
  void addItem(const std::string& text) override;
  int count() const override;
  std::string itemText(int index) const override;
  bool isSelected(int index) const override;
  void setSelected(int index, bool selected) override;
  int selectedIndex() const override;
  int current() const override;
  void setCurrent(int index) override;
  void suspendRedraw() override;
  void resumeRedraw() override;

  // What the user does before a test raises ItemSelected: select one item.
  void userSelects(int index);
  std::vector<std::string> items() const;
  bool redrawSuspended() const;

 private:
  // With three items, 0 to 2 pass while -1 and 3 fail; an empty list has no valid index. It reads
  // items_ without locking, so the caller must hold mutex_.
  bool inRange(int index) const { return index >= 0 && index < static_cast<int>(items_.size()); }
  std::vector<std::string> items_;
  std::vector<bool> selected_;
  // -1 lies outside inRange, so it cannot be confused with the first item, 0.
  int selectedIndex_ = -1;
  int current_ = -1;
  bool redrawSuspended_ = false;
};

class FakeComboBox final : public FakeControl<platform::ComboBox> {
 public:
  FakeComboBox(const platform::ControlSpec& design, platform::Handle handle, Alive alive);
  int current() const override;
  void setCurrent(int index) override;
  int count() const override;
  std::string itemText(int index) const override;

 private:
  // The class stores no items of its own; besides this index it has only the design in the base to
  // draw on.
  int current_ = -1;
};

class FakeProgressBar final : public FakeControl<platform::ProgressBar> {
 public:
  FakeProgressBar(const platform::ControlSpec& design, platform::Handle handle, Alive alive);
  int maximum() const override;
  void setMaximum(int maximum) override;
  int position() const override;
  void setPosition(int position) override;
  std::vector<int> positions() const;  // every position written, in order

 private:
  int maximum_ = 100;
  int position_ = 0;
  std::vector<int> positions_;
};

class FakeTabControl final : public FakeControl<platform::TabControl> {
 public:
  FakeTabControl(const platform::ControlSpec& design, platform::Handle handle, Alive alive);
  int current() const override;
  void setCurrent(int tab) override;
  int count() const override;
  std::string title(int tab) const override;

 private:
  int current_ = 0;
};

class FakeTimer final : public FakeControl<platform::Timer> {
 public:
  FakeTimer(const platform::ControlSpec& design, platform::Handle handle, Alive alive);
  int period() const override;
  void setPeriod(int milliseconds) override;
  std::vector<int> periods() const;  // every period written, in order

 private:
  // Has no default value, unlike the counters and indexes in the other classes, so a constructor
  // must set it before period() can be read.
  int period_;
  std::vector<int> periods_;
};

// The arguments of one popup call, in the order of its parameters. The text is an owned string, so
// the record does not depend on the caller's.
struct BalloonPopup {
  int x = 0;
  int y = 0;
  std::string text;
  int style = 0;
  bool flag = false;
};

class FakeBalloonTip final : public FakeControl<platform::BalloonTip> {
 public:
  using FakeControl::FakeControl;
  void popup(int x, int y, const std::string& text, int style, bool flag) override;
  std::vector<BalloonPopup> popups() const;

 private:
  std::vector<BalloonPopup> popups_;
};

class FakeHyperTextBox final : public FakeControl<platform::HyperTextBox> {
 public:
  using FakeControl::FakeControl;
  // Needs no lock, since both strings come from the unchanging design.
  std::string html() const override { return design().html; }
  std::string styleSheet() const override { return design().styleSheet; }
};

class FakeBrowser final : public FakeControl<platform::Browser> {
 public:
  using FakeControl::FakeControl;
  std::string address() const override;
  void setAddress(const std::string& address) override;
  void reload(int mode) override;
  std::vector<std::string> addressSets() const;  // every address written, in order
  std::vector<int> reloads() const;              // the mode of every reload, in order
  // What a followed link does before the Navigate event: the address changes without the system.
  void userNavigates(const std::string& address);

 private:
  // Kept apart from addressSets_ because a followed link changes the address without a write by
  // the system, so the last entry there need not be the current address.
  std::string address_;
  std::vector<std::string> addressSets_;
  std::vector<int> reloads_;
};

std::unique_ptr<platform::Control> MakeFakeControl(const platform::ControlSpec& design,
                                                   platform::Handle handle, Alive alive);

}  // namespace velmora::fake
