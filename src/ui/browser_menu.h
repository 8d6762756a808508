#pragma once
// The operations menu over the page: a right-button release in the browser's input window pops
// 操作 up at the mouse pointer.
#include <cstdint>

#include "world/world.h"

namespace velmora::ui {

// Handler of 超文本浏览框1's page-loaded event: hooks the page anew and resets 进度条1.
void InstallBrowserMenuHook(app::World& world);
void HookBrowserControl(app::World& world, platform::Control& browser, platform::Window& owner,
                        platform::Menu& menu);
void HookBrowserRightClick(app::World& world, platform::Handle browserWindow,
                           platform::Window& owner, platform::Menu& menu);
int ShowBrowserMenu(app::World& world);
std::int32_t BrowserRightClickCallback(app::World& world, platform::Handle window,
                                       std::uint32_t message, std::intptr_t wParam,
                                       std::intptr_t lParam);

}  // namespace velmora::ui
