// The desktop GUI tests' main: each test process gets an X display of its own, so that a window
// manager and a tray host started by one test meet no other test's windows, and a test without a
// tray finds none. The display is settled before the application object exists.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/qt/qt_platform.h"

namespace {

// Starts Xvfb on a free display and gives its number, or -1. It ends with this process.
pid_t startDisplay(int& display) {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    close(ready[0]);
    const std::string fd = std::to_string(ready[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
           "tcp", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(ready[1]);
  // Xvfb writes the number and a line break once it listens; end of file means it gave up.
  std::string number;
  char c = 0;
  for (;;) {
    const ssize_t got = child > 0 ? read(ready[0], &c, 1) : 0;
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0 || c == '\n') break;
    number += c;
  }
  close(ready[0]);
  display = c == '\n' && !number.empty() ? std::atoi(number.c_str()) : -1;
  return child;
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();  // listing needs no display
  // Test processes started side by side may race for the same free display number: try again.
  int display = -1;
  pid_t server = -1;
  for (int attempt = 0; attempt < 5 && display < 0; ++attempt) {
    if (server > 0) waitpid(server, nullptr, 0);
    server = startDisplay(display);
  }
  if (server <= 0 || display < 0) {
    std::fprintf(stderr, "no X display of our own: is Xvfb installed?\n");
    return 1;
  }
  const std::string name = ":" + std::to_string(display);
  setenv("DISPLAY", name.c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  qputenv("QT_QPA_PLATFORM", "xcb");
  int result = 0;
  {
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    velmora::qt::prepareBeforeApplication();
    QApplication app(argc, argv);
    result = RUN_ALL_TESTS();
  }
  kill(server, SIGTERM);
  waitpid(server, nullptr, 0);
  return result;
}
