/*
 * Builds the services into the one bundle the program works with, and holds the steps and checks
 * that belong before the Qt application starts.
 */
#include "platform/qt/qt_platform.h"

#include <unistd.h>
#include <QCoreApplication>

namespace velmora::qt {

// bundle_ is declared last in the class, so the services it is built from already exist. The
// cipher belongs to the caller.
QtPlatform::QtPlatform(QString temporaryFolder, QString programFolder, platform::Cipher& cipher)
    : folders(std::move(temporaryFolder), std::move(programFolder)), bundle_{toolkit, win32,
                                                                             files,   folders,
                                                                             cipher,  clipboard,
                                                                             starter, threads} {}

// Must run before QApplication is constructed, since Qt reads the shared context attribute then.
void prepareBeforeApplication() {
  if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

// One non-empty variable is enough; one that is set but empty does not count.
bool displayNamed() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    if (!qEnvironmentVariableIsEmpty(name)) return true;
  }
  return false;
}

}  // namespace velmora::qt
