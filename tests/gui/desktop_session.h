#pragma once
// The desktop programs a test needs on its own display: openbox as the window manager (it
// minimizes, maximizes and keeps a window's place) and trayer as the system tray's host. Each
// ends with the test that started it.
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

namespace velmora::guitest {

class DesktopSession final {
 public:
  DesktopSession() = default;
  ~DesktopSession();
  DesktopSession(const DesktopSession&) = delete;
  DesktopSession& operator=(const DesktopSession&) = delete;

  // Each returns once the program has taken up its role, false when it did not in time.
  bool startWindowManager();
  bool startTrayHost();

 private:
  QTemporaryDir folder_;
  std::unique_ptr<QProcess> windowManager_;
  std::unique_ptr<QProcess> trayHost_;
};

}  // namespace velmora::guitest
