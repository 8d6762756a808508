#include "ui/browser_menu.h"

namespace velmora::ui {
namespace {

// The page's mouse input arrives three first-children below the browser control's own window.
constexpr int kInputWindowDepth = 3;

// The window `depth` first-children below `parent`, or 0 when a level has none. A missing level
// must stop the walk: asked for the children of no window, Win32 answers with top-level windows,
// and those are none of ours to hook.
platform::Handle FirstChildDown(platform::Win32& win32, platform::Handle parent, int depth) {
  platform::Handle window = parent;
  for (int level = 0; level < depth && window != 0; ++level) {
    window = win32.FindWindowExA(window, 0, nullptr, nullptr);
  }
  return window;
}

}  // namespace

void InstallBrowserMenuHook(app::World& world) {
  HookBrowserControl(world, *world.main.browser, *world.main.window, *world.main.operationsMenu);
  world.main.progressBar->setPosition(0);
}

void HookBrowserControl(app::World& world, platform::Control& browser, platform::Window& owner,
                        platform::Menu& menu) {
  HookBrowserRightClick(world, browser.handle(), owner, menu);
}

void HookBrowserRightClick(app::World& world, platform::Handle browserWindow,
                           platform::Window& owner, platform::Menu& menu) {
  world.globals.popupMenu = &menu;
  world.globals.popupOwner = &owner;
  platform::Win32& win32 = world.platform.win32;
  const platform::Handle input =
      browserWindow == 0 ? 0 : FirstChildDown(win32, browserWindow, kInputWindowDepth);
  // Without the input window the page stays without the menu until the next page load.
  if (input == 0) return;
  win32.hookRightButtonRelease(input, [&world](platform::Handle window, std::uint32_t message,
                                               std::intptr_t wParam, std::intptr_t lParam) {
    return BrowserRightClickCallback(world, window, message, wParam, lParam);
  });
}

int ShowBrowserMenu(app::World& world) {
  platform::Window* owner = world.globals.popupOwner;
  platform::Menu* menu = world.globals.popupMenu;
  if (owner == nullptr || menu == nullptr || !owner->exists()) return 0;
  world.platform.toolkit.popupMenu(*menu, *owner);
  return 0;
}

std::int32_t BrowserRightClickCallback(app::World& world, platform::Handle, std::uint32_t,
                                       std::intptr_t, std::intptr_t) {
  return ShowBrowserMenu(world);
}

}  // namespace velmora::ui
