#include "platform/qt/controls/update_queue.h"

#include <QCoreApplication>
#include <QTimer>

namespace velmora::qt {
namespace {

// A repaint more often than the screen shows frames is work nobody sees.
constexpr std::chrono::milliseconds kFrame{16};

}  // namespace

UpdateQueue::UpdateQueue() : shared_(std::make_shared<Shared>()) {}

void UpdateQueue::push(UpdateSlot slot, Update update) {
  enqueue(
      slot, [&](Entry& last) { last.update = std::move(update); },
      [&] {
        return Entry{slot, std::move(update), nullptr};
      });
}

void UpdateQueue::enqueue(UpdateSlot slot, const std::function<void(Entry& last)>& merge,
                          const std::function<Entry()>& make) {
  const bool uiThread = onUiThread();
  bool post = false;
  {
    std::lock_guard lock(shared_->mutex);
    std::deque<Entry>& pending = shared_->pending;
    if (slot != UpdateSlot::Ordered && !pending.empty() && pending.back().slot == slot) {
      merge(pending.back());
    } else {
      pending.push_back(make());
    }
    if (!uiThread && !shared_->drainPosted) {
      shared_->drainPosted = true;
      post = true;
    }
  }
  if (post) {
    postDrain(shared_);
  } else if (uiThread) {
    drainShared(*shared_);
  }
}

void UpdateQueue::postDrain(const std::weak_ptr<Shared>& weak) {
  postToUiThread([weak] {
    auto shared = weak.lock();
    if (!shared) return;
    // Drains that other threads ask for run a frame apart at least; what they queue meanwhile
    // waits for the next one, merged.
    const auto now = std::chrono::steady_clock::now();
    const auto due = shared->lastPostedDrain + kFrame;
    auto run = [weak] {
      auto shared = weak.lock();
      if (!shared) return;
      {
        std::lock_guard lock(shared->mutex);
        shared->drainPosted = false;
      }
      shared->lastPostedDrain = std::chrono::steady_clock::now();
      drainShared(*shared);
    };
    if (due <= now) {
      run();
    } else {
      QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(due - now),
                         QCoreApplication::instance(), run);
    }
  });
}

void UpdateQueue::drain() {
  drainShared(*shared_);
}

void UpdateQueue::drainShared(Shared& shared) {
  // Updates run without the lock held: applying one may raise a handler that writes again.
  for (;;) {
    Update next;
    {
      std::lock_guard lock(shared.mutex);
      if (shared.pending.empty()) return;
      next = std::move(shared.pending.front().update);
      shared.pending.pop_front();
    }
    next();
  }
}

}  // namespace velmora::qt
