/*
 * Runs each helper program as a child process and waits for a sign that it has taken up its role,
 * not just that it was launched: a file made by the window manager's start-up command, or Qt
 * reporting a system tray. The destructor ends the tray host first, then the window manager.
 */
#include "desktop_session.h"

#include <QFile>
#include <QSystemTrayIcon>

#include "gui_support.h"

namespace velmora::guitest {
namespace {

constexpr int kStartDeadlineMs = 20000;

// A null pointer, a program never started, is skipped. After a kill the second wait lets the
// process really end before its object is destroyed.
void stop(std::unique_ptr<QProcess>& process) {
  if (!process) return;
  process->terminate();
  if (!process->waitForFinished(5000)) process->kill();
  process->waitForFinished(5000);
  process.reset();
}

}  // namespace

DesktopSession::~DesktopSession() {
  stop(trayHost_);
  stop(windowManager_);
}

bool DesktopSession::startWindowManager() {
  // openbox runs its start-up command once it manages the screen: the file it makes says so.
  const QString ready = folder_.filePath(QStringLiteral("openbox-ready"));
  windowManager_ = std::make_unique<QProcess>();
  windowManager_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  windowManager_->start(QStringLiteral("openbox"),
                        {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                         QStringLiteral("touch ") + ready});
  if (!windowManager_->waitForStarted(kStartDeadlineMs)) return false;
  // This wait has a deadline of its own, so the call can take up to 40 seconds: 20 for the launch
  // and 20 for the file.
  return waitUntil([&] { return QFile::exists(ready); }, kStartDeadlineMs);
}

bool DesktopSession::startTrayHost() {
  trayHost_ = std::make_unique<QProcess>();
  trayHost_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  trayHost_->start(QStringLiteral("trayer"),
                   {QStringLiteral("--edge"), QStringLiteral("bottom"), QStringLiteral("--align"),
                    QStringLiteral("right"), QStringLiteral("--height"), QStringLiteral("24")});
  if (!trayHost_->waitForStarted(kStartDeadlineMs)) return false;
  return waitUntil([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, kStartDeadlineMs);
}

}  // namespace velmora::guitest
