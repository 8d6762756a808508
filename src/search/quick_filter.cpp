#include "search/quick_filter.h"

#include "store/page_renderer.h"
#include "text/text.h"
#include "ui/balloon_report.h"

namespace velmora::search {
namespace {

using text::Case;

bool Contains(const std::string& item, const std::string& filter) {
  return text::Find(item, filter, 1, Case::Ignore) != -1;
}
bool BeginsWith(const std::string& item, const std::string& filter) {
  return text::Find(item, filter, 1, Case::Ignore) == 1;
}
bool Equals(const std::string& item, const std::string& filter) {
  return Contains(item, filter) && text::ToLower(item) == text::ToLower(filter);
}

// 编辑框1 is handed back to the user on every way out of the filter.
void ReleaseFilterBox(app::World& world) {
  world.main.filterEdit->setDisabled(false);
  world.main.filterEdit->setFocus();
}

bool SelectEqualName(app::World& world, const std::string& filter) {
  platform::ListBox& list = *world.main.indexList;
  const int count = list.count();
  for (int k = 1; k <= count; ++k) {
    const std::string item = list.itemText(k - 1);
    if (Equals(item, filter)) {
      ClearIndexSelection(world);
      list.setSelected(k - 1, true);
      world.main.filterEdit->setDisabled(false);
      ui::ShowSearchReport(world, item);
      world.main.progressBar->setPosition(k);
      world.main.filterEdit->setFocus();
      return true;
    }
    world.main.progressBar->setPosition(0);
  }
  return false;
}

bool SelectNamesBeginningWith(app::World& world, const std::string& filter) {
  platform::ListBox& list = *world.main.indexList;
  ClearIndexSelection(world);
  ui::ReportList report;
  bool found = false;
  const int count = list.count();
  for (int k = 1; k <= count; ++k) {
    const std::string item = list.itemText(k - 1);
    if (BeginsWith(item, filter)) {
      list.setSelected(k - 1, true);
      ui::AddReportName(report, item);
      found = true;
    }
    world.main.progressBar->setPosition(k);
  }
  if (!found) return false;
  world.main.filterEdit->setDisabled(false);
  ui::ShowSearchReport(world, report.text);
  world.main.filterEdit->setFocus();
  return true;
}

// Leaves the filter cursor one past the last name, which is where Enter finds nothing more to do.
void SelectNamesContaining(app::World& world, const std::string& filter) {
  platform::ListBox& list = *world.main.indexList;
  std::int32_t& cursor = world.globals.filterCursor;
  ClearIndexSelection(world);
  ui::ReportList report;
  cursor = 0;
  const int count = list.count();
  world.main.progressBar->setMaximum(count);
  for (cursor = 1; cursor <= count; ++cursor) {
    const std::string item = list.itemText(cursor - 1);
    if (Contains(item, filter)) {
      list.setSelected(cursor - 1, true);
      ui::AddReportName(report, item);
    }
    world.main.progressBar->setPosition(cursor);
  }
  ui::ShowSearchReport(world, report.text);
  ReleaseFilterBox(world);
}

}  // namespace

void OnIndexItemSelected(app::World& world) {
  platform::ListBox& list = *world.main.indexList;
  const std::string name = list.itemText(list.selectedIndex());
  store::ShowPage(world, name);
}

void OnFilterTextChanged(app::World& world) {
  const std::string filter = world.main.filterEdit->text();
  FilterIndex(world, filter);
}

void ClearIndexSelection(app::World& world) {
  platform::ListBox& list = *world.main.indexList;
  const int count = list.count();
  for (int k = 1; k <= count; ++k) list.setSelected(k - 1, false);
}

void FilterIndex(app::World& world, const std::string& filter) {
  world.main.filterEdit->setDisabled(true);
  if (filter.empty()) {
    ReleaseFilterBox(world);
    ClearIndexSelection(world);
    return;
  }
  world.main.progressBar->setPosition(0);
  if (SelectEqualName(world, filter)) return;
  if (SelectNamesBeginningWith(world, filter)) return;
  SelectNamesContaining(world, filter);
}

// Each test takes the item at the 0-based index the cursor holds before it grows. The cursor starts
// at 0, so the tests walk the list from its first item, each Enter picks up right behind the item
// it made current last, and the last test made, at index count - 1, is the list's last item.
void FindNextInIndex(app::World& world, std::int32_t key, std::int32_t /*shift*/) {
  if (key != platform::kEnterKeyCode) return;
  platform::ListBox& list = *world.main.indexList;
  std::int32_t& cursor = world.globals.filterCursor;
  const int count = list.count();
  if (cursor > count) return;
  const std::string filter = world.main.filterEdit->text();
  const int tests = count - cursor;
  for (int t = 0; t < tests; ++t) {
    const int index = cursor;
    ++cursor;
    if (Contains(list.itemText(index), filter)) {
      list.setCurrent(index);
      return;
    }
  }
}

}  // namespace velmora::search
