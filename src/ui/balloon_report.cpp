/*
 * Places and shows balloon messages, and builds the list of names that such a message can carry.
 * The point is computed from the window and control positions at each call, so nothing needs
 * updating when the window moves.
 */
#include "ui/balloon_report.h"

namespace velmora::ui {
namespace {

constexpr std::string_view kMoreNamesLine = "\r\n…………";
constexpr int kCopyButtonOffsetX = 20;
constexpr int kCopyButtonOffsetY = -50;

}  // namespace

ReportPoint BalloonReportPoint(app::World& world, ReportAnchor anchor) {
  const platform::Control& control =
      anchor == ReportAnchor::CopyButton
          ? static_cast<const platform::Control&>(*world.main.copyButton)
          : *world.main.balloonTip;
  const platform::Window& window = *world.main.window;
  const int controlLeft = control.left();
  const int windowLeft = window.left();
  const int controlTop = control.top();
  const int windowTop = window.top();
  ReportPoint point{controlLeft + windowLeft, controlTop + windowTop};
  if (anchor == ReportAnchor::CopyButton) {
    // With the window at x 100 and the button at x 300 within it, the report appears at x 420.
    point.x += kCopyButtonOffsetX;
    point.y += kCopyButtonOffsetY;
  }
  return point;
}

void ShowBalloonReport(app::World& world, const std::string& text, ReportAnchor anchor) {
  const ReportPoint point = BalloonReportPoint(world, anchor);
  world.main.balloonTip->popup(point.x, point.y, text, -1, false);
}

void ShowSearchReport(app::World& world, const std::string& body) {
  if (body.empty()) return;
  ShowBalloonReport(world, std::string(kSearchReportHead) + body);
}

void AddReportName(ReportList& list, std::string_view name) {
  ++list.count;
  // Names go in at the front, so this line, appended once, stays at the bottom. The last name
  // already ends with a line break, which makes the leading one here an empty line. From the 33rd
  // name on, neither branch runs.
  if (list.count == kReportListLimit + 1) {
    list.text += kMoreNamesLine;
  } else if (list.count <= kReportListLimit) {
    list.text.insert(0, std::string(name) + "\r\n");
  }
}

}  // namespace velmora::ui
