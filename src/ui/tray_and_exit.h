#pragma once
// Taking MainWindow off the screen and back through the tray icon, and the three ways out.
#include <cstdint>

#include "world/world.h"

namespace velmora::ui {

// Handler of MainWindow's close request; its 0 lets the window close.
int OnMainWindowClosing(app::World& world);
void OnMenuExit(app::World& world);
void OnExitButton(app::World& world);
void OnMenuHide(app::World& world);
void OnHideButton(app::World& world);
// Any mouse action on the tray icon brings the window back; which one does not matter.
void OnTrayEvent(app::World& world, std::int32_t kind);

// Takes the tray icon away and ends the program at once.
void EndProgram(app::World& world);

void MinimizeWindow(app::World& world, platform::Handle window);
void RestoreFromTray(app::World& world, platform::Handle window);

}  // namespace velmora::ui
