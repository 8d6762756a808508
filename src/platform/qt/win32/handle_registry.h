#pragma once
// Window handles as the Win32 calls see them: one number for every window and control, and for
// any child widget that FindWindowExA hands out. A handle never names another widget later.
#include <QPointer>
#include <QWidget>
#include <map>
#include <mutex>

#include "platform/types.h"

class QWebEngineView;

namespace velmora::qt {

class HandleRegistry final {
 public:
  static HandleRegistry& instance();

  // The widget's handle, made on first use; a null widget gets a handle of its own that names no
  // window (a timer's).
  platform::Handle handleOf(QWidget* widget);
  // The handle of "whatever widget receives the view's input": it follows the view's focus
  // proxy, which WebEngine makes after the first load and may replace.
  platform::Handle inputHandleOf(QWebEngineView* view);
  // The widget a handle names now, or nullptr.
  QWidget* widget(platform::Handle handle);

 private:
  HandleRegistry() = default;
  struct Entry {
    QPointer<QWidget> widget;
    QPointer<QWebEngineView> inputOf;  // set for an input handle
    bool isInput = false;
  };
  std::mutex mutex_;
  std::map<platform::Handle, Entry> entries_;
  platform::Handle next_ = 0x10000;
};

}  // namespace velmora::qt
