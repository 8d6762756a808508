#include "app/search_worker_stop.h"

#include "search/search_button.h"

namespace velmora::app {

void StopSearchWorker(World& world) {
  // 按钮1's tag "搜" is the stop request the worker reads after each index item.
  if (world.searchWorkerRunning.load() && world.main.searchButton != nullptr) {
    world.main.searchButton->setTag(std::string(search::kSearchIdle));
  }
  world.platform.threads.joinAll();
}

}  // namespace velmora::app
