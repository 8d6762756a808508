/*
 * Adapts plain world routines to one handler signature and dispatches events to them. RoutedEvents
 * binds the window's controls on Created, then gives the event to the first route whose kind and
 * source both match and returns that handler's result.
 */
#include "app/event_routes.h"

#include <utility>

namespace velmora::app {

Handler Run(void (*routine)(World&)) {
  // Only the function pointer is captured, so the handler may outlive this call. The fixed 0 lets
  // a close request through; a routine that may refuse needs Answer.
  return [routine](World& world, const platform::Event&) {
    routine(world);
    return 0;
  };
}

Handler RunWithText(void (*routine)(World&, const std::string&)) {
  return [routine](World& world, const platform::Event& event) {
    routine(world, event.text);
    return 0;
  };
}

Handler RunWithKey(void (*routine)(World&, std::int32_t, std::int32_t)) {
  return [routine](World& world, const platform::Event& event) {
    routine(world, event.arg1, event.arg2);
    return 0;
  };
}

Handler Answer(int (*routine)(World&)) {
  return [routine](World& world, const platform::Event&) { return routine(world); };
}

RoutedEvents::RoutedEvents(World& world, std::vector<Route> routes, ControlBinder binder)
    : world_(world), routes_(std::move(routes)), binder_(binder) {}

int RoutedEvents::onEvent(platform::Window& window, const platform::Event& event) {
  // Binding does not end the event: a Created route still runs afterwards.
  if (event.kind == platform::EventKind::Created && binder_ != nullptr) binder_(world_, window);
  for (const Route& route : routes_) {
    if (route.kind == event.kind && route.source == event.source) {
      // The first match returns, so a later route with the same kind and source never runs.
      return route.handler(world_, event);
    }
  }
  return 0;  // events no route names are not handled
}

}  // namespace velmora::app
