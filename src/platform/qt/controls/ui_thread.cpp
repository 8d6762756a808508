/*
 * Recognises the UI thread as the application object's thread, and posts work as a queued call
 * even from that thread itself.
 */
#include "platform/qt/controls/ui_thread.h"

#include <QCoreApplication>
#include <QThread>

namespace velmora::qt {

bool onUiThread() {
  QCoreApplication* app = QCoreApplication::instance();
  return app != nullptr && QThread::currentThread() == app->thread();
}

void postToUiThread(std::function<void()> work) {
  QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

}  // namespace velmora::qt
