#pragma once
#include "world/world.h"

namespace velmora::search {

// Search mode 3, on the UI thread: each press shows the page that holds the next occurrence of
// 编辑框2's keyword anywhere in the documentation, behind the page the press before showed, and
// starts again at the beginning when none follows.
void FindNextOccurrence(app::World& world);

}  // namespace velmora::search
