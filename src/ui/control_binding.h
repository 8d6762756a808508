#pragma once
// The world reaches each window's controls by the names the forms give them.
#include "platform/window.h"
#include "world/world.h"

namespace velmora::ui {

void BindMainWindowControls(app::World& world, platform::Window& window);
void BindSplashWindowControls(app::World& world, platform::Window& window);

}  // namespace velmora::ui
