#pragma once
#include "world/world.h"

namespace velmora::search {

// Search modes 0 to 2, on the worker: every indexed page whose function description (0), parameter
// part (1) or both (2, and no mode chosen) hold 编辑框2's keyword is listed in 列表框2 and
// reported. Stops after the item in hand when 按钮1's tag turns back to "搜"; its last step marks
// the worker as ended. It reaches the window only through the controls' operations.
void SearchDescriptions(app::World& world);

}  // namespace velmora::search
