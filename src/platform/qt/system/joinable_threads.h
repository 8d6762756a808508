#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/services.h"

namespace velmora::qt {

// Worker threads on std::thread (no Qt in here): every thread it starts is kept, so that the end
// of the program can join them.
class JoinableThreads final : public platform::Threads {
 public:
  JoinableThreads() = default;
  ~JoinableThreads() override;
  JoinableThreads(const JoinableThreads&) = delete;
  JoinableThreads& operator=(const JoinableThreads&) = delete;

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
