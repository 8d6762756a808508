#pragma once
// The whole platform on Qt and Linux, in one object the program's main owns.
#include <QString>

#include "platform/platform.h"
#include "platform/qt/system/joinable_threads.h"
#include "platform/qt/system/qt_clipboard.h"
#include "platform/qt/system/qt_files.h"
#include "platform/qt/system/qt_folders.h"
#include "platform/qt/system/qt_program_starter.h"
#include "platform/qt/toolkit/qt_toolkit.h"
#include "platform/qt/win32/qt_win32.h"

namespace velmora::qt {

class QtPlatform final {
 public:
  // Native folders; the cipher comes from its own layer.
  QtPlatform(QString temporaryFolder, QString programFolder, platform::Cipher& cipher);
  QtPlatform(const QtPlatform&) = delete;
  QtPlatform& operator=(const QtPlatform&) = delete;

  platform::Platform& platform() { return bundle_; }

  QtToolkit toolkit;
  QtWin32 win32;
  QtFiles files;
  QtFolders folders;
  QtClipboard clipboard;
  QtProgramStarter starter;
  JoinableThreads threads;

 private:
  platform::Platform bundle_;
};

// Before the application object exists: Chromium's sandbox off when, and only when, running as
// root, and the shared GL contexts WebEngine needs.
void prepareBeforeApplication();

// Whether the environment names any display or platform plugin for Qt to show windows on; with
// none, Qt would only abort.
bool displayNamed();

}  // namespace velmora::qt
