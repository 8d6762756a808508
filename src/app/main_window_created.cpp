#include "app/main_window_created.h"

#include <string>

#include "store/page_history.h"
#include "store/page_renderer.h"
#include "ui/window_loading.h"

namespace velmora::app {

void OnMainWindowCreated(World& world) {
  // The same text ShowPage forms and compares with the browser's address.
  world.main.browser->setAddress(store::TempPageFilePath(world));
  store::SeedPageHistory(world.globals);
  ui::LoadSplashWindow(world);
}

}  // namespace velmora::app
