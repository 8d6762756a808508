#include "app/window_loading.h"

#include "app/window_events.h"
#include "ui/control_binding.h"
#include "ui/forms.h"

namespace velmora::app {

// A window loaded again keeps the wiring of the first, which may still be reporting.

platform::Window& LoadMainWindow(World& world) {
  if (!world.mainWindowEvents) world.mainWindowEvents = MakeMainWindowEvents(world);
  platform::Window& window = world.platform.toolkit.loadWindow(
      ui::MainWindowSpec(), *world.mainWindowEvents, platform::LoadMode::StartWindow);
  ui::BindMainWindowControls(world, window);
  return window;
}

platform::Window& LoadSplashWindow(World& world) {
  if (!world.splashWindowEvents) world.splashWindowEvents = MakeSplashWindowEvents(world);
  platform::Window& window = world.platform.toolkit.loadWindow(
      ui::SplashWindowSpec(), *world.splashWindowEvents, platform::LoadMode::Modeless);
  ui::BindSplashWindowControls(world, window);
  return window;
}

}  // namespace velmora::app
