#pragma once
#include "world/world.h"

namespace velmora::app {

// Asks a running search worker to stop, as the search button would, and waits until every worker
// has ended: the documentation text it reads must outlive it.
void StopSearchWorker(World& world);

}  // namespace velmora::app
