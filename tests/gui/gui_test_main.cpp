// The GUI tests' main: the platform and the sandbox are settled before the application object
// exists, and every test runs with its own temporary folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "gui_support.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QTemporaryDir runtime;
  velmora::guitest::prepareGuiProcess(runtime.path());
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
