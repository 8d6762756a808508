#include "ui/splash_handlers.h"

#include "store/documentation_loader.h"
#include "ui/tray_and_exit.h"

namespace velmora::ui {

void OnSplashLoadTimer(app::World& world) {
  world.splash.loadTimer->setPeriod(0);
  store::LoadDocumentation(world);
  // Closed while it loaded, the splash hands over to no window: the tray icon is the way back.
  // Without a system tray nothing would lead to the program, which would run on unseen.
  if (!world.splash.window->exists() && !world.platform.toolkit.systemTrayAvailable()) {
    EndProgram(world);
  }
}

void OnSplashCloseTimer(app::World& world) {
  world.splash.closeTimer->setPeriod(0);
  world.main.window->setVisible(true);
  world.splash.window->destroy();
}

}  // namespace velmora::ui
