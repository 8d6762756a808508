/*
 * Creates the page history and later releases it along with two strings.
 */
#include "app/globals_lifecycle.h"

#include <string>

#include "store/page_history.h"

namespace velmora::app {

void InitGlobals(Globals& globals) {
  store::CreatePageHistory(globals);
}

void ReleaseGlobals(Globals& globals) {
  store::ReleasePageHistory(globals);
  // Swapping with an empty temporary gives up the buffer, which clear() may keep.
  std::string().swap(globals.documentationText);
  std::string().swap(globals.searchKeyword);
}

}  // namespace velmora::app
