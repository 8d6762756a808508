#pragma once
// The keyword search on the tab "中文搜索": 按钮1 (or Enter in 编辑框2) starts a search in the
// mode 组合框1 names, or asks a running one to stop; a name chosen in 列表框2 shows its page with
// the keyword marked.
#include <cstdint>

#include "world/world.h"

namespace velmora::search {

inline constexpr int kOccurrenceMode = 3;

void StartSearch(app::World& world);
void OnKeywordKeyPressed(app::World& world, std::int32_t key);
void OnResultItemSelected(app::World& world);

// The worker's whole life: one description search.
void SearchThreadEntry(app::World& world);

}  // namespace velmora::search
