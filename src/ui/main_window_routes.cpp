/*
 * Routes MainWindow's Created event to app::OnMainWindowCreated and builds the window's event sink
 * from those routes, the world and the function that binds its controls.
 */
#include "app/main_window_created.h"
#include "ui/control_binding.h"
#include "ui/forms.h"
#include "ui/window_events.h"

namespace velmora::ui {

std::vector<Route> MainWindowRoutes() {
  using platform::EventKind;
  return {
      {EventKind::Created, kMainWindowName, Run(app::OnMainWindowCreated)},
  };
}

std::unique_ptr<platform::EventSink> MakeMainWindowEvents(app::World& world) {
  return std::make_unique<RoutedEvents>(world, MainWindowRoutes(), BindMainWindowControls);
}

}  // namespace velmora::ui
