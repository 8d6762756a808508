// The whole program on a desktop that has a window manager but no system tray: hiding leaves the
// window on the task bar, and a splash closed while it loads ends the program once the loading is
// done instead of leaving it running with no window and no tray icon.
#include <gtest/gtest.h>

#include <QProcess>
#include <QSystemTrayIcon>
#include <QWindow>
#include <QtTest/QTest>
#include <cstdio>

#include "desktop_session.h"
#include "gui_support.h"
#include "platform/qt/toolkit/qt_toolkit.h"
#include "platform/qt/win32/handle_registry.h"
#include "program_run.h"

namespace velmora::guitest {
namespace {

// Set for a copy of this test process that plays the program and ends with it.
constexpr const char* kAsProgram = "VELMORA_TEST_AS_PROGRAM";
constexpr const char* kEndedMark = "the program ended after its loading";

class NoTrayDesktopTest : public ProgramTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ProgramTest::SetUp());
    ASSERT_TRUE(desktop.startWindowManager());
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
  }

  QWidget* mainWidget() {
    return qt::HandleRegistry::instance().widget(world().main.window->handle());
  }

  // Hidden with `hide`: the window goes down to the task bar, where the user finds it again.
  void expectMinimizedNotHidden(const std::function<void()>& hide) {
    QWidget* window = mainWidget();
    hide();
    EXPECT_TRUE(waitUntil([&] { return window->isMinimized(); }));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(world().main.window->visible());
    // As its task bar button does: restored and activated.
    window->windowHandle()->showNormal();
    window->windowHandle()->requestActivate();
    ASSERT_TRUE(waitUntil([&] { return !window->isMinimized() && window->isVisible(); }));
  }

  DesktopSession desktop;
};

TEST_F(NoTrayDesktopTest, HidingMinimizesTheWindowToTheTaskBar) {
  startProgram();
  ASSERT_TRUE(run->waitUntilShown());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWidget()));
  for (const auto& hide : hideCommands()) {
    ASSERT_NO_FATAL_FAILURE(expectMinimizedNotHidden(hide));
  }
}

// Ending the program ends the process; so the program runs in a copy of this test process, and
// this one watches it end.
TEST_F(NoTrayDesktopTest, TheSplashClosedWhileLoadingEndsTheProgramAfterTheLoading) {
  if (qEnvironmentVariableIsSet(kAsProgram)) {
    startProgram();
    auto& toolkit = static_cast<qt::QtToolkit&>(world().platform.toolkit);
    toolkit.setProgramEnd([this] {
      if (run->splashClosedWhileLoading()) std::puts(kEndedMark);
      std::fflush(stdout);
    });
    run->closeSplashWhileLoading();
    ASSERT_TRUE(run->waitUntilLoaded());
    EXPECT_TRUE(run->splashClosedWhileLoading());
    // The program must end by itself; a shown MainWindow or a program left running fails.
    EXPECT_FALSE(waitUntil([&] { return world().main.window->visible(); }, kStartDeadlineMs));
    ADD_FAILURE() << "the program went on running";
    return;
  }
  const ::testing::TestInfo* self = ::testing::UnitTest::GetInstance()->current_test_info();
  QProcess program;
  program.setProcessChannelMode(QProcess::MergedChannels);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(kAsProgram), QStringLiteral("1"));
  program.setProcessEnvironment(environment);
  program.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=") + QString::fromLatin1(self->test_suite_name()) +
                 QLatin1Char('.') + QString::fromLatin1(self->name())});
  ASSERT_TRUE(program.waitForFinished(2 * kStartDeadlineMs + 30000));
  const QString output = QString::fromLocal8Bit(program.readAll());
  EXPECT_TRUE(output.contains(QString::fromLatin1(kEndedMark))) << output.toStdString();
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0) << output.toStdString();
}

}  // namespace
}  // namespace velmora::guitest
