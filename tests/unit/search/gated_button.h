#pragma once
// 按钮1 as the worker sees it, with a moment of the test's choosing: the routine given runs on the
// reading thread just before the n-th read of the tag answers, as a press of the user's landing
// between an index item and the worker's look at the tag would.
#include <atomic>
#include <functional>
#include <string>

#include "platform/controls.h"

namespace velmora::search::testing {

class GatedButton final : public platform::Button {
 public:
  GatedButton(platform::Button& target, int readNumber, std::function<void()> atRead)
      : target_(target), readNumber_(readNumber), atRead_(std::move(atRead)) {}

  std::string tag() const override {
    if (reads_.fetch_add(1) + 1 == readNumber_) atRead_();
    return target_.tag();
  }
  void setTag(const std::string& tag) override { target_.setTag(tag); }
  std::string caption() const override { return target_.caption(); }
  void setCaption(const std::string& caption) override { target_.setCaption(caption); }

  std::string name() const override { return target_.name(); }
  platform::Handle handle() const override { return target_.handle(); }
  int left() const override { return target_.left(); }
  int top() const override { return target_.top(); }
  int width() const override { return target_.width(); }
  int height() const override { return target_.height(); }
  bool visible() const override { return target_.visible(); }
  void setVisible(bool visible) override { target_.setVisible(visible); }
  bool disabled() const override { return target_.disabled(); }
  void setDisabled(bool disabled) override { target_.setDisabled(disabled); }
  void setFocus() override { target_.setFocus(); }
  void redraw() override { target_.redraw(); }

 private:
  platform::Button& target_;
  int readNumber_;
  std::function<void()> atRead_;
  mutable std::atomic<int> reads_{0};
};

}  // namespace velmora::search::testing
