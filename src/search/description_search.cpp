#include "search/description_search.h"

#include <string>
#include <string_view>
#include <vector>

#include "search/search_button.h"
#include "store/documentation.h"
#include "text/text.h"
#include "ui/balloon_report.h"

namespace velmora::search {
namespace {

using text::Case;

// The end of the table cell "参数表": the function's description stands before it, the parameters
// after it.
constexpr std::string_view kParameterCell = ">参数表</td>";
constexpr std::string_view kStoppedLine = "用户冲断\r\n";

enum Mode { kFunctionPart = 0, kParameterPart = 1, kBothParts = 2 };

bool Holds(std::string_view part, const std::string& keyword) {
  return text::Find(part, keyword, 1, Case::Ignore) != -1;
}

// A page without the cell, or with it more than once, has no parts to search.
bool IsHit(const std::string& page, const std::string& keyword, int mode) {
  const std::vector<std::string> parts = text::Split(page, kParameterCell);
  if (parts.size() != 2) return false;
  switch (mode) {
    case kFunctionPart:
      return Holds(parts[0], keyword);
    case kParameterPart:
      return Holds(parts[1], keyword);
    case kBothParts:
      return Holds(parts[0] + parts[1], keyword);
    default:
      return false;
  }
}

}  // namespace

void SearchDescriptions(app::World& world) {
  auto& main = world.main;
  main.resultList->clear();
  const std::string keyword = main.keywordEdit->text();
  int mode = main.modeCombo->current();
  if (mode == -1) mode = kBothParts;
  ui::ReportList report;

  const int count = main.indexList->count();
  main.progressBar->setMaximum(count);
  for (int i = 1; i <= count; ++i) {
    const std::string name = main.indexList->itemText(i - 1);
    const std::string page =
        store::FindPageText(world.pageHeads, world.globals.documentationText, name);
    if (IsHit(page, keyword, mode)) {
      main.resultList->addItem(name);
      ui::AddReportName(report, name);
    }
    main.progressBar->setPosition(i);
    if (SearchButtonIdle(world)) {
      report.text.insert(0, kStoppedLine);
      break;
    }
  }

  ui::ShowSearchReport(world, report.text);
  SetSearchButton(world, kSearchIdle);
  main.keywordEdit->setDisabled(false);
  main.keywordEdit->setFocus();
  // The very last step: from here on the worker touches nothing of the world.
  world.searchWorkerRunning.store(false);
}

}  // namespace velmora::search
