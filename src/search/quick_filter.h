#pragma once
// The quick filter under the index list: typing into 编辑框1 selects the matching names of 列表框1,
// Enter moves the current item on to a further name that holds the text, and choosing a name
// shows its page.
#include <cstdint>
#include <string>

#include "world/world.h"

namespace velmora::search {

void OnIndexItemSelected(app::World& world);
void OnFilterTextChanged(app::World& world);
void FindNextInIndex(app::World& world, std::int32_t key, std::int32_t shift);

// Selects the one name equal to `filter` (letter case aside), else every name beginning with it,
// else every name containing it, and reports the names selected.
void FilterIndex(app::World& world, const std::string& filter);
void ClearIndexSelection(app::World& world);

}  // namespace velmora::search
