#pragma once
// The event wiring: each window's events go to the routine that its (kind, source) names. A
// routine is a free function over the world; the adapters say which of the event's arguments it
// takes, so wiring a new handler is one route.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/events.h"
#include "world/world.h"

namespace velmora::app {

// The result goes back to the toolkit; only a close request reads it (non-zero refuses).
using Handler = std::function<int(World&, const platform::Event&)>;

struct Route {
  platform::EventKind kind;
  std::string source;  // control name, menu item caption, or window name
  Handler handler;
};

// A routine that reads none of the event's arguments.
Handler Run(void (*routine)(World&));
// A routine given the event's text (a link's event name).
Handler RunWithText(void (*routine)(World&, const std::string&));
// A routine given the key code and the second value of a key press.
Handler RunWithKey(void (*routine)(World&, std::int32_t key, std::int32_t shift));
// A routine whose result answers the event (a close request it may refuse).
Handler Answer(int (*routine)(World&));

// Runs on the window's Created event before any route: the world learns the window's controls.
using ControlBinder = void (*)(World&, platform::Window&);

class RoutedEvents final : public platform::EventSink {
 public:
  RoutedEvents(World& world, std::vector<Route> routes, ControlBinder binder);
  RoutedEvents(const RoutedEvents&) = delete;
  RoutedEvents& operator=(const RoutedEvents&) = delete;

  int onEvent(platform::Window& window, const platform::Event& event) override;

 private:
  World& world_;
  std::vector<Route> routes_;
  ControlBinder binder_;
};

}  // namespace velmora::app
