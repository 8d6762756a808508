#include "app/window_events.h"
#include "ui/control_binding.h"
#include "ui/splash_handlers.h"

namespace velmora::ui {

std::vector<Route> SplashWindowRoutes() {
  using platform::EventKind;
  return {
      {EventKind::TimerElapsed, "时钟1", Run(OnSplashLoadTimer)},
      {EventKind::TimerElapsed, "时钟2", Run(OnSplashCloseTimer)},
  };
}

std::unique_ptr<platform::EventSink> MakeSplashWindowEvents(app::World& world) {
  return std::make_unique<RoutedEvents>(world, SplashWindowRoutes(), BindSplashWindowControls);
}

}  // namespace velmora::ui
