#include "app/window_loading.h"

#include "app/window_events.h"
#include "ui/forms.h"

namespace velmora::app {

// A window loaded again keeps the wiring of the first, which may still be reporting. The wiring
// binds the controls to the world on the Created event, which the toolkit raises while it loads
// the window: before any handler runs.

platform::Window& LoadMainWindow(World& world) {
  if (!world.mainWindowEvents) world.mainWindowEvents = MakeMainWindowEvents(world);
  return world.platform.toolkit.loadWindow(ui::MainWindowSpec(), *world.mainWindowEvents,
                                           platform::LoadMode::StartWindow);
}

platform::Window& LoadSplashWindow(World& world) {
  if (!world.splashWindowEvents) world.splashWindowEvents = MakeSplashWindowEvents(world);
  return world.platform.toolkit.loadWindow(ui::SplashWindowSpec(), *world.splashWindowEvents,
                                           platform::LoadMode::Modeless);
}

}  // namespace velmora::app
