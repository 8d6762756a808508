/*
 * Takes updates from any thread and applies those pushed to it on the UI thread, in order. A push
 * there drains the queue at once; one from elsewhere posts a drain, which does nothing if the
 * queue is gone by then.
 */
#include "platform/qt/update_queue.h"

#include "platform/qt/ui_thread.h"

namespace velmora::qt {

UpdateQueue::UpdateQueue() : shared_(std::make_shared<Shared>()) {}

void UpdateQueue::push(std::function<void()> update) {
  bool post = false;
  {
    std::lock_guard lock(shared_->mutex);
    shared_->pending.push_back(std::move(update));
    // One posted drain serves a whole burst: three quick pushes post once.
    if (!onUiThread() && !shared_->drainPosted) {
      shared_->drainPosted = true;
      post = true;
    }
  }
  if (post) {
    std::weak_ptr<Shared> weak = shared_;
    postToUiThread([weak] {
      if (auto shared = weak.lock()) {
        {
          std::lock_guard lock(shared->mutex);
          // Cleared before draining, so a push that arrives meanwhile posts a new drain and is not
          // left behind.
          shared->drainPosted = false;
        }
        drainShared(*shared);
      }
    });
  } else if (onUiThread()) {
    drainShared(*shared_);
  }
}

void UpdateQueue::drain() {
  drainShared(*shared_);
}

void UpdateQueue::drainShared(Shared& shared) {
  // Updates run without the lock held: applying one may raise a handler that writes again.
  for (;;) {
    std::function<void()> next;
    {
      std::lock_guard lock(shared.mutex);
      if (shared.pending.empty()) return;
      next = std::move(shared.pending.front());
      shared.pending.pop_front();
    }
    next();
  }
}

}  // namespace velmora::qt
