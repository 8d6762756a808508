#pragma once
// A world whose MainWindow is loaded from its form on the in-memory platform, with the controls
// bound as the Created event binds them; nothing else of the start-up runs.
#include <functional>

#include "fake/fake_platform.h"
#include "ui/control_binding.h"
#include "ui/forms.h"
#include "world/world.h"

namespace velmora::ui::testing {

// Hands MainWindow's events to `handler`, if any; a test posts one to look in during a wait.
class ProbeSink final : public platform::EventSink {
 public:
  int onEvent(platform::Window&, const platform::Event&) override {
    if (handler) handler();
    return 0;
  }
  std::function<void()> handler;
};

// The fake platform throughout, but the clipboard may be one of the test's own.
struct MainWindowWorld {
  explicit MainWindowWorld(platform::Clipboard* clipboard = nullptr)
      : worldPlatform{fake.toolkit, fake.win32,  fake.files,
                      fake.folders, fake.cipher, clipboard ? *clipboard : fake.clipboard,
                      fake.starter, fake.threads},
        world(worldPlatform, {}) {
    platform::Window& window =
        fake.toolkit.loadWindow(MainWindowSpec(), probe, platform::LoadMode::StartWindow);
    BindMainWindowControls(world, window);
  }

  fake::FakeWindow& window() { return *fake.toolkit.window(kMainWindowName); }
  fake::FakeBalloonTip& balloon() {
    return *fake.toolkit.control<fake::FakeBalloonTip>(kMainWindowName, "气球提示框1");
  }
  fake::FakeButton& copyButton() {
    return *fake.toolkit.control<fake::FakeButton>(kMainWindowName, "按钮2");
  }
  fake::FakeProgressBar& progressBar() {
    return *fake.toolkit.control<fake::FakeProgressBar>(kMainWindowName, "进度条1");
  }

  fake::FakePlatform fake;
  platform::Platform worldPlatform;
  ProbeSink probe;
  app::World world;
};

}  // namespace velmora::ui::testing
