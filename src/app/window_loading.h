#pragma once
// Loading the two windows with their event wiring; the world keeps the wiring and learns the
// controls before the window's Created event is handled.
#include "platform/window.h"
#include "world/world.h"

namespace velmora::app {

// MainWindow as the start window (hidden until the loading is done).
platform::Window& LoadMainWindow(World& world);

// SplashWindow without a parent and not modal.
platform::Window& LoadSplashWindow(World& world);

}  // namespace velmora::app
