#include "app/main_window_created.h"

#include <string>

#include "app/window_loading.h"
#include "store/page_history.h"
#include "store/page_renderer.h"

namespace velmora::app {

void OnMainWindowCreated(World& world) {
  // The same text ShowPage forms and compares with the browser's address.
  world.main.browser->setAddress(store::TempPageFilePath(world));
  store::SeedPageHistory(world.globals);
  LoadSplashWindow(world);
}

}  // namespace velmora::app
