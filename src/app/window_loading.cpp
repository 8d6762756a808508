#include "app/window_loading.h"

#include "app/window_events.h"
#include "ui/control_binding.h"
#include "ui/forms.h"

namespace velmora::ui {

// A window loaded again keeps the wiring of the first, which may still be reporting.

platform::Window& LoadMainWindow(app::World& world) {
  if (!world.mainWindowEvents) world.mainWindowEvents = MakeMainWindowEvents(world);
  platform::Window& window = world.platform.toolkit.loadWindow(
      MainWindowSpec(), *world.mainWindowEvents, platform::LoadMode::StartWindow);
  BindMainWindowControls(world, window);
  return window;
}

platform::Window& LoadSplashWindow(app::World& world) {
  if (!world.splashWindowEvents) world.splashWindowEvents = MakeSplashWindowEvents(world);
  platform::Window& window = world.platform.toolkit.loadWindow(
      SplashWindowSpec(), *world.splashWindowEvents, platform::LoadMode::Modeless);
  BindSplashWindowControls(world, window);
  return window;
}

}  // namespace velmora::ui
