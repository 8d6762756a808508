/*
 * Pairs an empty, hidden widget, which gives the control its place in the window, with a separate
 * top-level popup that does the showing.
 */
#include "platform/qt/controls/qt_balloon_tip.h"

namespace velmora::qt {
namespace {
platform::ControlSpec hidden(platform::ControlSpec design) {
  design.visible = false;
  return design;
}
}  // namespace

QtBalloonTip::QtBalloonTip(const platform::ControlSpec& design, QWidget* parent, ControlHost& host)
    : QtControl(hidden(design), new QWidget(parent), host),
      popup_(std::make_unique<BalloonPopup>()) {}

void QtBalloonTip::popup(int x, int y, const std::string& text, int, bool) {
  BalloonPopup* popup = popup_.get();
  // The text is converted before the task is queued or run, so the task holds its own copy.
  apply([popup, x, y, value = fromGbk(text)](QWidget&) { popup->popUp(x, y, value); });
}

}  // namespace velmora::qt
