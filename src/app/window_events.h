#pragma once
// Which routine handles each event of the two windows.
#include <memory>
#include <vector>

#include "app/event_routes.h"
#include "world/world.h"

namespace velmora::app {

std::vector<Route> MainWindowRoutes();
std::vector<Route> SplashWindowRoutes();

std::unique_ptr<platform::EventSink> MakeMainWindowEvents(World& world);
std::unique_ptr<platform::EventSink> MakeSplashWindowEvents(World& world);

}  // namespace velmora::app
