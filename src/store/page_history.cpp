/*
 * Page names are kept oldest first in globals.pageHistory, with historyPosition as a 1-based place
 * among them. The position is 0 from creation until the seed puts the index page in the first
 * entry. Recording and stepping then move it.
 */
#include "store/page_history.h"

#include <cstdint>
#include <vector>

#include "store/page_marks.h"

namespace velmora::store {
namespace {

std::int32_t Size(const app::Globals& globals) {
  return static_cast<std::int32_t>(globals.pageHistory.size());
}

}  // namespace

void CreatePageHistory(app::Globals& globals) {
  globals.pageHistory.assign(1, std::string());
  globals.historyPosition = 0;
}

void SeedPageHistory(app::Globals& globals) {
  if (globals.pageHistory.empty()) globals.pageHistory.emplace_back();
  globals.pageHistory.front() = kIndexPageName;
  globals.historyPosition = 1;
}

// Entries ahead of the position stay: with A, B, C at position 1, recording D gives position 4,
// and a step back gives C.
void RecordPage(app::Globals& globals, const std::string& name) {
  globals.pageHistory.push_back(name);
  globals.historyPosition = Size(globals);
}

// Needs at least one entry. The reference points into the vector, so a later RecordPage can
// invalidate it.
const std::string& MoveHistoryPosition(app::Globals& globals, const std::string& direction) {
  std::int32_t position = globals.historyPosition;
  if (direction == kStepForward) {
    position += 1;
    if (position > Size(globals)) position = Size(globals);
  } else if (direction == kStepBack) {
    position -= 1;
    if (position < 1) position = 1;
  }
  globals.historyPosition = position;
  // Before the seed the position is 0 and names no entry; the first one is all there is.
  if (position < 1) return globals.pageHistory.front();
  return globals.pageHistory[static_cast<std::size_t>(position - 1)];
}

void ReleasePageHistory(app::Globals& globals) {
  for (std::string& entry : globals.pageHistory) {
    if (!entry.empty()) std::string().swap(entry);
  }
  // Swapping gives up the vector's storage, which clear() would keep.
  std::vector<std::string>().swap(globals.pageHistory);
}

}  // namespace velmora::store
