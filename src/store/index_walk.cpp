#include "store/index_walk.h"

#include "store/page_marks.h"
#include "text/text.h"

namespace velmora::store {
namespace {

bool IsSkipped(const std::string& name) {
  static constexpr std::string_view kSkipped[] = {"1", "2", "3", "4",           "5",
                                                  "6", "7", "8", kIndexPageName};
  for (std::string_view part : kSkipped) {
    if (text::Contains(name, part, text::Case::Respect)) return true;
  }
  return false;
}

}  // namespace

void WalkIndexNames(std::string_view documentationText,
                    const std::function<void(const std::string& name)>& counted) {
  const std::string copy = std::string(kPageSeparator) + std::string(documentationText);
  int kept = 0;
  for (;;) {
    const int separator = text::Find(copy, kPageSeparator, kept, text::Case::Ignore);
    // Only a text that does not end with the separator gets here; without this the walk would
    // find the same marker forever.
    if (separator == -1) break;
    const int nameStart = separator + text::Length(kPageSeparator);
    kept = text::Find(copy, kPageHeadMarker, nameStart, text::Case::Ignore);
    // In the pass with no marker left the name is empty: a middle stretch of negative length.
    const std::string name = text::Mid(copy, nameStart, kept - nameStart);
    if (!IsSkipped(name)) counted(name);
    if (kept == -1) break;
  }
}

bool AddScannedName(IndexScan& scan, const std::string& name) {
  ++scan.counted;
  if (text::RemoveSpaces(name).empty()) return false;
  scan.cacheText = name + "|" + scan.cacheText;
  ++scan.listed;
  return true;
}

IndexScan ScanIndexText(std::string_view documentationText) {
  IndexScan scan;
  WalkIndexNames(documentationText,
                 [&scan](const std::string& name) { AddScannedName(scan, name); });
  return scan;
}

}  // namespace velmora::store
