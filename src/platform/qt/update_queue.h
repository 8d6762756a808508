#pragma once
// The widget side of a control's writes, in the order they were made. A write from the UI thread
// applies everything still queued and then itself at once; a write from another thread only queues
// and makes sure one drain is posted to the UI thread. So a later direct write can never be
// overtaken by an older posted one, and no thread waits for the other.
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace velmora::qt {

class UpdateQueue final {
 public:
  UpdateQueue();
  UpdateQueue(const UpdateQueue&) = delete;
  UpdateQueue& operator=(const UpdateQueue&) = delete;

  void push(std::function<void()> update);
  // Applies every queued update; UI thread only.
  void drain();

 private:
  struct Shared {
    std::mutex mutex;
    std::deque<std::function<void()>> pending;
    bool drainPosted = false;
  };
  // Shared so that a drain posted late finds its queue even if the owner went away.
  std::shared_ptr<Shared> shared_;
  static void drainShared(Shared& shared);
};

}  // namespace velmora::qt
