#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/services.h"

namespace velmora::qt {

// Keeps every thread it starts, so that the end of the program can join them.
class QtThreads final : public platform::Threads {
 public:
  QtThreads() = default;
  ~QtThreads() override;
  QtThreads(const QtThreads&) = delete;
  QtThreads& operator=(const QtThreads&) = delete;

  bool startThread(std::function<void()> routine) override;
  void joinAll() override;

 private:
  std::mutex mutex_;
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> ended;
  };
  std::vector<Worker> workers_;
};

}  // namespace velmora::qt
