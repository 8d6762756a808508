#pragma once
// The widget side of a control's writes, in the order they were made. A write from the UI thread
// applies everything still queued and then itself at once; a write from another thread only queues
// and makes sure one drain is posted to the UI thread. So a later direct write can never be
// overtaken by an older posted one, and no thread waits for the other.
//
// A thread that writes fast (the search worker moves the progress bar once per index item) must
// not make the widget repaint as often: a write of a value that replaces the one queued right
// before it takes that one's place, items added one after another go in together, and the posted
// drains of one queue run at most once per frame.
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/qt/controls/ui_thread.h"

namespace velmora::qt {

// What a queued write sets: writes of one slot made one right after the other keep the latest
// only. Ordered writes are never merged.
enum class UpdateSlot { Ordered, Position, Maximum, Caption, Text, AddedItems };

class UpdateQueue final {
 public:
  using Update = std::function<void()>;

  UpdateQueue();
  UpdateQueue(const UpdateQueue&) = delete;
  UpdateQueue& operator=(const UpdateQueue&) = delete;

  void push(Update update) { push(UpdateSlot::Ordered, std::move(update)); }
  // A value write: it replaces the write queued last when that one sets the same slot.
  void push(UpdateSlot slot, Update update);
  // Adds `item` to the batch queued last when that one is of `slot`, else queues a new batch that
  // `apply` takes in when it is applied.
  template <class Item>
  void pushToBatch(UpdateSlot slot, Item item, std::function<void(std::vector<Item>&)> apply);
  // Applies every queued update; UI thread only.
  void drain();

 private:
  struct Entry {
    UpdateSlot slot;
    Update update;
    std::shared_ptr<void> batch;  // the items of a batch, a std::vector of them
  };
  struct Shared {
    std::mutex mutex;
    std::deque<Entry> pending;
    bool drainPosted = false;
    std::chrono::steady_clock::time_point lastPostedDrain;  // UI thread only
  };

  // Lets `merge` take the write into the entry queued last when that one is of `slot`, else
  // queues the entry that `make` gives; then applies or posts as the thread requires.
  void enqueue(UpdateSlot slot, const std::function<void(Entry& last)>& merge,
               const std::function<Entry()>& make);
  static void postDrain(const std::weak_ptr<Shared>& weak);
  static void drainShared(Shared& shared);

  // Shared so that a drain posted late finds its queue even if the owner went away.
  std::shared_ptr<Shared> shared_;
};

template <class Item>
void UpdateQueue::pushToBatch(UpdateSlot slot, Item item,
                              std::function<void(std::vector<Item>&)> apply) {
  enqueue(
      slot,
      [&](Entry& last) {
        static_cast<std::vector<Item>*>(last.batch.get())->push_back(std::move(item));
      },
      [&] {
        auto batch = std::make_shared<std::vector<Item>>();
        batch->push_back(std::move(item));
        return Entry{slot, [batch, apply = std::move(apply)] { apply(*batch); }, batch};
      });
}

}  // namespace velmora::qt
