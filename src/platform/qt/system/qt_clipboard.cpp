/*
 * Puts the system's GBK text on the desktop clipboard; the Qt application object must exist by
 * then.
 */
#include "platform/qt/system/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/qt/system/gbk.h"

namespace velmora::qt {

void QtClipboard::setText(const std::string& text) {
  QGuiApplication::clipboard()->setText(fromGbk(text));
}

}  // namespace velmora::qt
