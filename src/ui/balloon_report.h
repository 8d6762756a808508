#pragma once
// Outcomes of the filter, the searches and the copy and view commands pop up in 气球提示框1 rather
// than in message boxes.
#include <cstdint>
#include <string>
#include <string_view>

#include "world/world.h"

namespace velmora::ui {

inline constexpr std::string_view kSearchReportHead = "搜寻结果\r\n\r\n";

// Where a report appears: at 气球提示框1's own place, or just above 按钮2 for the copy and view
// commands. Both are offsets from MainWindow's place on the screen, so reports follow the window.
enum class ReportAnchor { BalloonPoint, CopyButton };

struct ReportPoint {
  int x = 0;
  int y = 0;
};

// The screen point of a report at `anchor`, from the positions as they are now.
ReportPoint BalloonReportPoint(app::World& world, ReportAnchor anchor);

// Pops `text` (title line, empty line, body) up in 气球提示框1 at the anchor's point.
void ShowBalloonReport(app::World& world, const std::string& text,
                       ReportAnchor anchor = ReportAnchor::BalloonPoint);

// "搜寻结果" with `body` at the balloon's own point; an empty body means nothing was found, and
// then nothing is shown at all.
void ShowSearchReport(app::World& world, const std::string& body);

// The names one filter pass or one search run reports: the newest first, each on its own line,
// at most 31 of them; the 32nd adds an empty line and "…………" once, and later names are only
// counted, so a run with hundreds of hits never builds a long text.
struct ReportList {
  std::string text;
  std::int32_t count = 0;
};

inline constexpr std::int32_t kReportListLimit = 31;

void AddReportName(ReportList& list, std::string_view name);

}  // namespace velmora::ui
