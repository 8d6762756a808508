#include "ui/splash_handlers.h"

namespace velmora::ui {

// TODO(loading): stop 时钟1 and run LoadDocumentation; comes with the documentation loading.
void OnSplashLoadTimer(app::World& /*world*/) {}

// TODO(loading): stop 时钟2, show MainWindow, destroy SplashWindow; comes with the loading.
void OnSplashCloseTimer(app::World& /*world*/) {}

}  // namespace velmora::ui
