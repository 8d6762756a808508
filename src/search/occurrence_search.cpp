#include "search/occurrence_search.h"

#include <string>

#include "search/search_button.h"
#include "store/page_marks.h"
#include "store/page_renderer.h"
#include "text/text.h"
#include "ui/balloon_report.h"

namespace velmora::search {
namespace {

using text::Case;

// Every page's HTML opens with <html> right after the head marker, so this finds where a page's
// name ends.
const std::string kPageHead = std::string(store::kPageHeadMarker) + "<html>";

std::string NotFound(const std::string& keyword) {
  return "Sorry! \r\n没有与\"" + keyword + "\"相关的资料。";
}

// The name of the page whose head is the last one at or before `position`; empty when no head
// stands there.
std::string PageNameBefore(const std::string& documentation, int position) {
  const int head = text::FindLast(documentation, kPageHead, position, Case::Ignore);
  if (head == -1) return {};
  const int separator = text::FindLast(documentation, store::kPageSeparator, head, Case::Ignore);
  const int start =
      separator == -1 ? 1 : separator + static_cast<int>(store::kPageSeparator.size());
  return text::Mid(documentation, start, head - start);
}

}  // namespace

// The cursor stays on the end of the page shown, so the next press goes on with the next page;
// after a wrap-around it stays on the occurrence itself, so the next press shows that page once
// more.
void FindNextOccurrence(app::World& world) {
  auto& main = world.main;
  const std::string& documentation = world.globals.documentationText;
  std::int32_t& cursor = world.globals.searchCursor;
  main.searchButton->setDisabled(true);

  const std::string keyword = main.keywordEdit->text();
  cursor = text::Find(documentation, keyword, cursor, Case::Ignore);
  if (cursor == -1) {
    cursor = text::Find(documentation, keyword, 1, Case::Ignore);
  } else {
    cursor = text::Find(documentation, store::kPageSeparator, cursor, Case::Respect);
  }

  std::string result;
  if (cursor == -1) {
    result = NotFound(keyword);
  } else {
    main.resultList->clear();
    result = PageNameBefore(documentation, cursor);
    if (!result.empty()) {
      main.resultList->addItem(result);
      store::ShowPage(world, result, {.markKeyword = true});
    }
  }

  ui::ShowSearchReport(world, result);
  SetSearchButton(world, kSearchIdle);
  main.searchButton->setDisabled(false);
  main.keywordEdit->setDisabled(false);
  main.keywordEdit->setFocus();
}

}  // namespace velmora::search
