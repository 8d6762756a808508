#pragma once
// The whole program in this process on the Qt layer, with the embedded documentation, over the
// temporary and program folders the test gives it: the start routine without its message loop,
// so that the test's waits run the events instead.
#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/browser/qt_browser.h"
#include "platform/qt/qt_platform.h"
#include "platform/sodium/sodium_cipher.h"
#include "world/world.h"

class QAction;
class QTimer;
class QWidget;

namespace velmora::guitest {

inline constexpr int kStartDeadlineMs = 60000;

class ProgramRun {
 public:
  ProgramRun(const QString& temporaryFolder, const QString& programFolder);
  ~ProgramRun();  // destroys whichever of the two windows is still there
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  // The globals as the program starts, then MainWindow, which goes on to the splash and loading.
  void start();
  // The loading has ended: the end of it records the first page shown.
  bool waitUntilLoaded(int deadlineMs = kStartDeadlineMs);
  // 时钟2 has handed over to MainWindow.
  bool waitUntilShown(int deadlineMs = kStartDeadlineMs);

  // Closes SplashWindow as its close box or Alt+F4 does, from inside the loading (its pauses
  // dispatch the window events), as soon as the status line shows a first name.
  void closeSplashWhileLoading();
  // The close came while the loading still ran.
  bool splashClosedWhileLoading() const { return splashClosedWhileLoading_; }

  app::World& world() { return *world_; }
  platform::Cipher& cipher() { return cipher_; }
  qt::QtBrowser& browser();
  // The widget that receives the page's mouse input.
  QWidget* pageInput();

  // The page's text as the browser shows it now; empty when it gives none in time.
  QString shownText();
  // Waits until the page the browser shows has `text` in it.
  bool waitUntilShowing(const QString& text, int deadlineMs = kStartDeadlineMs);
  // Runs a script in the shown page and gives its result; invalid when it gives none in time.
  QVariant runScript(const QString& script);

  std::vector<std::string> indexNames() const;  // 列表框1's items, top to bottom
  QAction* menuAction(const QString& caption);  // an item of the menu 操作

 private:
  platform::SodiumCipher cipher_;
  std::unique_ptr<qt::QtPlatform> platform_;
  std::unique_ptr<app::World> world_;
  std::unique_ptr<QTimer> splashCloser_;
  bool splashClosedWhileLoading_ = false;
};

// A test of the whole program: fresh temporary and program folders, and the run over them, which
// goes before the folders do.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override;  // the folders are there
  // A new run of the program over the folders, started; it takes the place of the one before.
  void startProgram();
  // startProgram, then wait until the main window shows the category index and the page takes
  // mouse input. Call it inside ASSERT_NO_FATAL_FAILURE.
  void startProgramShowingIndex();
  app::World& world() { return run->world(); }
  // A click on the tab's title in 高级选择夹1's tab bar, as the user changes tabs; waits until
  // the tab is the current one. Call it inside ASSERT_NO_FATAL_FAILURE.
  void openTab(int tab);
  // The two ways to hide MainWindow: 按钮4 clicked with the mouse, the menu item 隐藏 chosen.
  std::vector<std::function<void()>> hideCommands();

  QTemporaryDir temporary;
  QTemporaryDir program;
  std::unique_ptr<ProgramRun> run;
};

}  // namespace velmora::guitest
