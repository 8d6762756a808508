#pragma once
#include <memory>

#include "platform/qt/controls/balloon_popup.h"
#include "platform/qt/controls/qt_control.h"

namespace velmora::qt {

// Never seen as a control; its place is only an anchor. Its popups are of its own.
class QtBalloonTip final : public QtControl<platform::BalloonTip> {
 public:
  QtBalloonTip(const platform::ControlSpec& design, QWidget* parent, ControlHost& host);
  void popup(int x, int y, const std::string& text, int style, bool flag) override;
  BalloonPopup& popupWidget() { return *popup_; }

 private:
  std::unique_ptr<BalloonPopup> popup_;
};

}  // namespace velmora::qt
