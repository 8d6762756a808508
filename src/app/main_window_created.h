#pragma once
#include "world/world.h"

namespace velmora::app {

// MainWindow's Created event: the browser's address becomes the temporary page file, the page
// history gets its seed, and SplashWindow takes the start-up on from there.
void OnMainWindowCreated(World& world);

}  // namespace velmora::app
