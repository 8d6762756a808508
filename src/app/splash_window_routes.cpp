/*
 * Routes the splash window's two timers to their handlers and joins the table with that window's
 * control binder.
 */
#include "app/window_events.h"
#include "ui/control_binding.h"
#include "ui/splash_handlers.h"

namespace velmora::app {

std::vector<Route> SplashWindowRoutes() {
  using platform::EventKind;
  // Created needs no row here: RoutedEvents calls the binder without one.
  return {
      {EventKind::TimerElapsed, "时钟1", Run(ui::OnSplashLoadTimer)},
      {EventKind::TimerElapsed, "时钟2", Run(ui::OnSplashCloseTimer)},
  };
}

std::unique_ptr<platform::EventSink> MakeSplashWindowEvents(World& world) {
  return std::make_unique<RoutedEvents>(world, SplashWindowRoutes(), ui::BindSplashWindowControls);
}

}  // namespace velmora::app
