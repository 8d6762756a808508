/*
 * Moves the browser between documentation pages: menu commands, category links and followed
 * browser links end in store::ShowPage, history steps without being recorded.
 */
#pragma once
#include <string>

#include "world/world.h"

namespace velmora::ui {

void StepHistory(app::World& world, const std::string& direction);
void OnMenuBack(app::World& world);
void OnMenuForward(app::World& world);
void OnMenuBackToIndex(app::World& world);
void OnCategoryLinkClicked(app::World& world, const std::string& eventName);
void OnBrowserNavigate(app::World& world);

}  // namespace velmora::ui
