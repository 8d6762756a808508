#include "ui/splash_handlers.h"

#include "store/documentation_loader.h"

namespace velmora::ui {

void OnSplashLoadTimer(app::World& world) {
  world.splash.timer1->setPeriod(0);
  store::LoadDocumentation(world);
}

void OnSplashCloseTimer(app::World& world) {
  world.splash.timer2->setPeriod(0);
  world.main.window->setVisible(true);
  world.splash.window->destroy();
}

}  // namespace velmora::ui
