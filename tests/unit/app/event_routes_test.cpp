// The event wiring: an event reaches the routine its kind and source name, with the arguments
// that routine takes; the world knows the controls before the created handler runs.
#include "app/event_routes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/window_events.h"
#include "app/window_loading.h"
#include "fake/fake_platform.h"

namespace velmora::app {
namespace {

using platform::Event;
using platform::EventKind;

// The routines below are plain functions with no object to keep state in, so they log here. The
// order of the entries shows the order of the calls, and SetUp empties the log for each test.
std::vector<std::string> calls;

void First(app::World&) {
  calls.push_back("first");
}
void Second(app::World&) {
  calls.push_back("second");
}
void Linked(app::World&, const std::string& name) {
  calls.push_back("link " + name);
}
void Key(app::World&, std::int32_t key, std::int32_t shift) {
  calls.push_back("key " + std::to_string(key) + " " + std::to_string(shift));
}
// The 1 is the answer a close request hands back to whoever raised it.
int Refuse(app::World&) {
  return 1;
}
// Logged when a window is bound, so "bind W" ahead of the other entries shows that binding comes
// before the routed events.
void NoteBinding(app::World&, platform::Window& window) {
  calls.push_back("bind " + window.name());
}

class EventRoutesTest : public ::testing::Test {
 protected:
  void SetUp() override { calls.clear(); }
  Event Make(EventKind kind, const char* source, std::string text = {}) {
    Event event;
    event.kind = kind;
    event.source = source;
    event.text = std::move(text);
    return event;
  }

  // The order of these members matters: the world is built on the fake platform, and the routes on
  // the world.
  fake::FakePlatform fake;
  app::World world{fake.platform, {}};
  // Each route pairs a kind and a source with a routine. The wrapper around the routine decides
  // what it gets: nothing more, the event's text, or its two key arguments, and Answer passes its
  // result back.
  RoutedEvents events{world,
                      {{EventKind::Clicked, "按钮3", app::Run(First)},
                       {EventKind::MenuItemSelected, "退出", app::Run(Second)},
                       {EventKind::LinkClicked, "简单超文本框1", RunWithText(Linked)},
                       {EventKind::KeyPressed, "编辑框1", RunWithKey(Key)},
                       {EventKind::CloseRequested, "W", Answer(Refuse)}},
                      NoteBinding};
};

TEST_F(EventRoutesTest, AnEventReachesTheRoutineOfItsKindAndSource) {
  platform::WindowSpec design;
  design.name = "W";
  platform::Window& window = fake.toolkit.loadWindow(design, events, platform::LoadMode::Modeless);
  fake.toolkit.raise(window, Make(EventKind::MenuItemSelected, "退出"));
  // 退出 is routed for MenuItemSelected only. Kind and source must both match, so this adds nothing
  // to the log.
  fake.toolkit.raise(window, Make(EventKind::Clicked, "退出"));  // no button of that name
  fake.toolkit.raise(window, Make(EventKind::Clicked, "按钮3"));
  fake.toolkit.raise(window, Make(EventKind::LinkClicked, "简单超文本框1", "api_net1"));
  Event key = Make(EventKind::KeyPressed, "编辑框1");
  // arg1 arrives as the key and arg2 as the shift state, giving "key 13 0".
  key.arg1 = 13;
  key.arg2 = 0;
  fake.toolkit.raise(window, key);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"bind W", "second", "first", "link api_net1", "key 13 0"}));
}

TEST_F(EventRoutesTest, OnlyACloseRequestsAnswerComesBack) {
  platform::WindowSpec design;
  design.name = "W";
  platform::Window& window = fake.toolkit.loadWindow(design, events, platform::LoadMode::Modeless);
  EXPECT_EQ(fake.toolkit.raise(window, Make(EventKind::CloseRequested, "W")), 1);
  // This event is routed, but its routine returns nothing, so the answer is 0. The tray event
  // below has no route and gives 0 as well.
  EXPECT_EQ(fake.toolkit.raise(window, Make(EventKind::Clicked, "按钮3")), 0);
  EXPECT_EQ(fake.toolkit.raise(window, Make(EventKind::TrayEvent, "W")), 0);
}

TEST_F(EventRoutesTest, PostedEventsWaitForTheNextDispatch) {
  platform::WindowSpec design;
  design.name = "W";
  platform::Window& window = fake.toolkit.loadWindow(design, events, platform::LoadMode::Modeless);
  fake.toolkit.post(window, Make(EventKind::Clicked, "按钮3"));
  // Unlike raise(), post() only queues the event: so far the log holds just the binding made at
  // load.
  EXPECT_EQ(calls, (std::vector<std::string>{"bind W"}));
  fake.toolkit.processPendingEvents();
  EXPECT_EQ(calls, (std::vector<std::string>{"bind W", "first"}));
}

TEST_F(EventRoutesTest, SplashTimersAreWiredAndTheirControlsKnown) {
  LoadSplashWindow(world);
  ASSERT_NE(world.splash.loadTimer, nullptr);
  const std::vector<Route> routes = SplashWindowRoutes();
  // Asserted, not just expected, because the lines below index both entries.
  ASSERT_EQ(routes.size(), 2u);
  EXPECT_EQ(routes[0].kind, EventKind::TimerElapsed);
  EXPECT_EQ(routes[0].source, "时钟1");
  EXPECT_EQ(routes[1].source, "时钟2");
}

}  // namespace
}  // namespace velmora::app
