#include "app/main_window_created.h"

#include <string>

#include "store/page_history.h"
#include "ui/window_loading.h"

namespace velmora::app {

void OnMainWindowCreated(World& world) {
  // The same text ShowPage forms and compares with the browser's address.
  const std::string tempPageFile = world.platform.folders.temporaryFolder() + "Tem.htm";
  world.main.browser1->setAddress(tempPageFile);
  store::SeedPageHistory(world.globals);
  ui::LoadSplashWindow(world);
}

}  // namespace velmora::app
