#include "ui/tray_and_exit.h"

#include "world/pause.h"

namespace velmora::ui {
namespace {

// The toolkit shows a hidden window again once it is minimized or restored; give the minimize
// this long to land before restoring.
constexpr std::int32_t kRestoreDelayCount = 100;

void RemoveTrayIcon(app::World& world) {
  world.platform.toolkit.setTrayIcon(*world.main.window, {}, {});
}

void SysCommand(app::World& world, platform::Handle window, std::uintptr_t command) {
  world.platform.win32.SendMessageA(window, platform::kWmSysCommand, command, 0);
}

// Without a system tray a window taken off the screen could never be found again: it goes down
// to the task bar instead, from where the user brings it back.
void HideMainWindow(app::World& world) {
  if (world.platform.toolkit.systemTrayAvailable()) {
    world.main.window->setVisible(false);
  } else {
    MinimizeWindow(world, world.main.window->handle());
  }
}

}  // namespace

void EndProgram(app::World& world) {
  // No icon may stay behind in the tray once we are gone.
  RemoveTrayIcon(world);
  world.platform.toolkit.endProgram(platform::ExitStatus::Success);
}

int OnMainWindowClosing(app::World& world) {
  RemoveTrayIcon(world);
  return 0;
}

void OnMenuExit(app::World& world) {
  EndProgram(world);
}

void OnExitButton(app::World& world) {
  EndProgram(world);
}

void OnMenuHide(app::World& world) {
  MinimizeWindow(world, world.main.window->handle());
  if (world.platform.toolkit.systemTrayAvailable()) world.main.window->setVisible(false);
}

void OnHideButton(app::World& world) {
  HideMainWindow(world);
}

void OnTrayEvent(app::World& world, std::int32_t) {
  RestoreFromTray(world, world.main.window->handle());
}

void MinimizeWindow(app::World& world, platform::Handle window) {
  SysCommand(world, window, platform::kScMinimize);
}

void RestoreFromTray(app::World& world, platform::Handle window) {
  SysCommand(world, window, platform::kScMinimize);
  app::Pause(world, kRestoreDelayCount, app::PauseUnit::Milliseconds);
  SysCommand(world, window, platform::kScRestore);
}

}  // namespace velmora::ui
