#include "app/main_window_created.h"

#include <string>

#include "app/window_loading.h"
#include "store/page_history.h"

namespace velmora::app {

void OnMainWindowCreated(World& world) {
  // The same text ShowPage forms and compares with the browser's address.
  const std::string tempPageFile = world.platform.folders.temporaryFolder() + "Tem.htm";
  world.main.browser1->setAddress(tempPageFile);
  store::SeedPageHistory(world.globals);
  LoadSplashWindow(world);
}

}  // namespace velmora::app
