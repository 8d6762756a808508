#pragma once
// The walk of the first-run index scan over the documentation text. The program's scan and the
// documentation generator (which computes the index cache's expected size and name count) both
// run this one routine, so the constants always describe what the program will find.
#include <functional>
#include <string>
#include <string_view>

namespace velmora::store {

// Walks a working copy "单文件分割点" + text: each pass takes the name between a separator and
// the next ".htm^开割点^" (empty when none follows) and calls `counted` for every name that holds
// none of "1" to "8" nor "apiindex". The last pass, after the final separator, gives the empty
// name, which is counted too.
void WalkIndexNames(std::string_view documentationText,
                    const std::function<void(const std::string& name)>& counted);

// What the scan writes to the index cache: every counted name that is not blank, newest first,
// each followed by "|".
struct IndexScan {
  std::string cacheText;
  int counted = 0;  // names counted, the empty last one included
  int listed = 0;   // names in the cache text
};

// Takes one counted name into the scan: counts it and, unless it is blank, puts it in front of
// the cache text. True when the name is listed.
bool AddScannedName(IndexScan& scan, const std::string& name);

// The scan without its screen effects: the cache text and the counts.
IndexScan ScanIndexText(std::string_view documentationText);

}  // namespace velmora::store
