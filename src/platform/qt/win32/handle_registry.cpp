/*
 * Numbers widgets and finds them again through one map and one counter, both guarded by the mutex.
 * Entries are not erased, so a number stays taken; its QPointer turns null when the widget dies,
 * and lookups then return nullptr.
 */
#include "platform/qt/win32/handle_registry.h"

#include <QWebEngineView>

namespace velmora::qt {

HandleRegistry& HandleRegistry::instance() {
  static HandleRegistry registry;
  return registry;
}

platform::Handle HandleRegistry::handleOf(QWidget* widget) {
  std::lock_guard lock(mutex_);
  // Null skips the search because it would equal an entry whose QPointer has gone null, and the
  // caller would get a dead widget's handle.
  if (widget != nullptr) {
    for (const auto& [handle, entry] : entries_) {
      if (!entry.isInput && entry.widget == widget) return handle;
    }
  }
  const platform::Handle handle = next_;
  next_ += 4;  // Win32 handles are multiples of four
  entries_[handle] = Entry{widget, nullptr, false};
  return handle;
}

platform::Handle HandleRegistry::inputHandleOf(QWebEngineView* view) {
  std::lock_guard lock(mutex_);
  for (const auto& [handle, entry] : entries_) {
    if (entry.isInput && entry.inputOf == view) return handle;
  }
  const platform::Handle handle = next_;
  next_ += 4;
  entries_[handle] = Entry{nullptr, view, true};
  return handle;
}

QWidget* HandleRegistry::widget(platform::Handle handle) {
  std::lock_guard lock(mutex_);
  const auto found = entries_.find(handle);
  if (found == entries_.end()) return nullptr;
  if (found->second.isInput) {
    QWebEngineView* view = found->second.inputOf;
    return view != nullptr ? view->focusProxy() : nullptr;
  }
  return found->second.widget;
}

}  // namespace velmora::qt
