#pragma once
#include "world/world.h"

namespace velmora::ui {

// 时钟1: stops itself and loads the documentation.
void OnSplashLoadTimer(app::World& world);
// 时钟2: stops itself, shows MainWindow and destroys SplashWindow.
void OnSplashCloseTimer(app::World& world);

}  // namespace velmora::ui
