/*
 * Models a window and its menus in memory, with no real screen behind them. The window keeps its
 * own copy of the design, and live state such as position and visibility starts from that copy and
 * then changes separately. Events pass straight through to the sink given at construction, and the
 * sink's answer comes back to the caller.
 */
#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fake/fake_controls.h"
#include "platform/events.h"
#include "platform/forms.h"
#include "platform/toolkit.h"
#include "platform/window.h"

namespace velmora::fake {

// Read-only view of a menu design, which it holds by value.
class FakeMenu final : public platform::Menu {
 public:
  explicit FakeMenu(platform::MenuSpec design) : spec_(std::move(design)) {}
  std::string caption() const override { return spec_.caption; }
  int itemCount() const override { return static_cast<int>(spec_.items.size()); }
  std::string itemCaption(int index) const override;
  bool isSeparator(int index) const override;
  const platform::MenuSpec& design() const { return spec_; }

 private:
  platform::MenuSpec spec_;
};

// A window built from its design; it hands every event to the system's sink.
class FakeWindow final : public platform::Window {
 public:
  // newHandle is called only during construction, once for the window and once for each control;
  // it is not kept.
  FakeWindow(const platform::WindowSpec& design, platform::EventSink& events,
             platform::LoadMode mode, const std::function<platform::Handle()>& newHandle);

  std::string name() const override { return spec_.name; }
  platform::Handle handle() const override { return handle_; }
  bool exists() const override { return alive_->load(); }
  void destroy() override;
  int left() const override { return left_.load(); }
  int top() const override { return top_.load(); }
  bool visible() const override;
  void setVisible(bool visible) override;
  std::string title() const override { return spec_.title; }
  std::string_view icon() const override { return spec_.icon; }
  platform::Control* control(const std::string& name) override;
  platform::Menu* menu(const std::string& caption) override;

  const platform::WindowSpec& design() const { return spec_; }
  platform::LoadMode mode() const { return mode_; }
  // The controls in design order.
  std::vector<platform::Control*> controls() const;
  // Does not look at exists(); FakeToolkit checks that before it raises or dispatches an event.
  int raise(const platform::Event& event) { return events_.onEvent(*this, event); }
  // What dragging the window does: its place on the screen changes without the system.
  void userMoves(int left, int top) {
    // Only the live position changes: no event is raised, and design() still gives the original
    // place.
    left_ = left;
    top_ = top;
  }

 private:
  platform::WindowSpec spec_;
  // Held by reference, so the sink must outlive the window.
  platform::EventSink& events_;
  platform::LoadMode mode_;
  platform::Handle handle_;
  // Shared with the controls, so the single store in destroy() is visible through their copies
  // too.
  std::shared_ptr<std::atomic<bool>> alive_;
  std::atomic<bool> visible_;
  std::atomic<int> left_;
  std::atomic<int> top_;
  std::vector<std::unique_ptr<platform::Control>> controls_;
  std::vector<std::unique_ptr<FakeMenu>> menus_;
};

}  // namespace velmora::fake
