#pragma once
// Loading the two windows with their event wiring; the world keeps the wiring and learns the
// controls before the window's Created event is handled.
#include "platform/window.h"
#include "world/world.h"

namespace velmora::ui {

// MainWindow as the start window (hidden until the loading is done).
platform::Window& LoadMainWindow(app::World& world);

// SplashWindow without a parent and not modal.
platform::Window& LoadSplashWindow(app::World& world);

}  // namespace velmora::ui
