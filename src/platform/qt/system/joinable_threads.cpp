#include "platform/qt/system/joinable_threads.h"

#include <system_error>

namespace velmora::qt {

JoinableThreads::~JoinableThreads() {
  joinAll();
}

bool JoinableThreads::startThread(std::function<void()> routine) {
  auto ended = std::make_shared<std::atomic<bool>>(false);
  bool started = true;
  std::vector<Worker> finished;
  {
    std::lock_guard lock(mutex_);
    // Threads that have ended are joined here, so the list stays short.
    for (auto it = workers_.begin(); it != workers_.end();) {
      if (it->ended->load()) {
        finished.push_back(std::move(*it));
        it = workers_.erase(it);
      } else {
        ++it;
      }
    }
    try {
      workers_.push_back(Worker{std::thread([routine = std::move(routine), ended] {
                                  routine();
                                  ended->store(true);
                                }),
                                ended});
    } catch (const std::system_error&) {
      // The system is out of threads: nothing runs, and the caller hears so.
      started = false;
    }
  }
  for (Worker& worker : finished) worker.thread.join();
  return started;
}

void JoinableThreads::joinAll() {
  std::vector<Worker> workers;
  {
    std::lock_guard lock(mutex_);
    workers.swap(workers_);
  }
  for (Worker& worker : workers) {
    if (worker.thread.get_id() == std::this_thread::get_id()) {
      worker.thread.detach();
    } else {
      worker.thread.join();
    }
  }
}

}  // namespace velmora::qt
