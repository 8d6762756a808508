#pragma once
// What every control shares. Its state lives in a small model behind a mutex: reads answer from
// the model at once, on any thread; writes change the model and queue the widget update (see
// UpdateQueue). User interaction changes the model before the event is raised.
#include <QPointer>
#include <QSignalBlocker>
#include <QWidget>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/qt/controls/control_host.h"
#include "platform/qt/controls/update_queue.h"
#include "platform/qt/system/gbk.h"
#include "platform/qt/win32/handle_registry.h"

namespace velmora::qt {

template <class Interface>
class QtControl : public Interface, public TabMember {
 public:
  QtControl(const platform::ControlSpec& design, QWidget* widget, ControlHost& host)
      : host_(host),
        widget_(widget),
        name_(design.name),
        handle_(HandleRegistry::instance().handleOf(widget)),
        place_(design.place),
        visible_(design.visible) {
    if (widget != nullptr) {
      widget->setGeometry(place_.left, place_.top, place_.width, place_.height);
      widget->setVisible(design.visible);
    }
  }
  QtControl(const QtControl&) = delete;
  QtControl& operator=(const QtControl&) = delete;

  std::string name() const override { return name_; }
  platform::Handle handle() const override { return handle_; }
  int left() const override { return place_.left; }
  int top() const override { return place_.top; }
  int width() const override { return place_.width; }
  int height() const override { return place_.height; }

  bool visible() const override {
    std::lock_guard lock(mutex_);
    return visible_;
  }
  void setVisible(bool visible) override {
    {
      std::lock_guard lock(mutex_);
      visible_ = visible;
    }
    apply([this](QWidget&) { applyVisible(); });
  }
  bool disabled() const override {
    std::lock_guard lock(mutex_);
    return disabled_;
  }
  void setDisabled(bool disabled) override {
    {
      std::lock_guard lock(mutex_);
      disabled_ = disabled;
    }
    apply([disabled](QWidget& w) {
      // Qt passes the focus of a control being disabled on to the next one, as a Tab would; on
      // Windows it stays. Passed on to the browser it lands on the page's first link and
      // scrolls the page there, at every keystroke the quick filter handles.
      if (disabled && (w.hasFocus() || w.window()->focusWidget() == &w)) w.clearFocus();
      w.setEnabled(!disabled);
    });
  }
  void setFocus() override {
    apply([](QWidget& w) { w.setFocus(Qt::OtherFocusReason); });
  }
  void redraw() override {
    apply([](QWidget& w) { w.repaint(); });
  }

  void setShownByTab(bool shown) override {
    shownByTab_ = shown;
    applyVisible();
  }

  QWidget* widget() const { return widget_; }

 protected:
  // Queues `update` for the widget, run with the widget's signals blocked so that a write from
  // the program never looks like the user's action.
  template <class F>
  void apply(F update) {
    queue_.push(guarded(std::move(update)));
  }
  // The same for a write of one value (a position, a caption, a text): a later write of the same
  // slot that comes before anything else takes its place.
  template <class F>
  void applyLatest(UpdateSlot slot, F update) {
    queue_.push(slot, guarded(std::move(update)));
  }
  // Queues `item` to be added: items queued one after another reach `addAll` together.
  template <class Item, class F>
  void applyBatched(UpdateSlot slot, Item item, F addAll) {
    QPointer<QWidget> target = widget_;
    queue_.pushToBatch<Item>(
        slot, std::move(item),
        [target, addAll = std::move(addAll)](std::vector<Item>& items) mutable {
          if (target.isNull()) return;
          QSignalBlocker blocker(target.data());
          addAll(*target, items);
        });
  }

  void raise(platform::EventKind kind, std::int32_t arg1 = 0, std::int32_t arg2 = 0,
             std::string text = {}) {
    platform::Event event;
    event.kind = kind;
    event.source = name_;
    event.arg1 = arg1;
    event.arg2 = arg2;
    event.text = std::move(text);
    host_.raise(event);
  }

  mutable std::mutex mutex_;

 private:
  template <class F>
  std::function<void()> guarded(F update) {
    QPointer<QWidget> target = widget_;
    return [target, update = std::move(update)]() mutable {
      if (target.isNull()) return;  // the window was destroyed: writes are ignored
      QSignalBlocker blocker(target.data());
      update(*target);
    };
  }

  void applyVisible() {
    if (widget_.isNull()) return;
    bool visible;
    {
      std::lock_guard lock(mutex_);
      visible = visible_;
    }
    widget_->setVisible(visible && shownByTab_);
  }

  ControlHost& host_;
  QPointer<QWidget> widget_;
  UpdateQueue queue_;
  const std::string name_;
  const platform::Handle handle_;
  const platform::Rect place_;
  bool visible_;
  bool disabled_ = false;
  bool shownByTab_ = true;  // UI thread only
};

}  // namespace velmora::qt
