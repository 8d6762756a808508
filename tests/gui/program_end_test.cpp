// How the program ends, seen from outside the process: the exit status of a normal end and of an
// end after an error message, and the one line that a start without any display gives.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cstdio>

#include "platform/qt/system/gbk.h"
#include "platform/qt/toolkit/qt_toolkit.h"
#include "program_run.h"

namespace velmora::guitest {
namespace {

// Each end runs in a child that starts this test binary afresh, so that no thread of this
// process is copied into it half-way. The child ends in _Exit, which runs no destructor: it
// removes the folders it made itself, its private runtime folder among them.
void useFreshChildren() {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
}
void removeChildFolders(std::initializer_list<QTemporaryDir*> folders) {
  for (QTemporaryDir* folder : folders) folder->remove();
  QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).removeRecursively();
}

TEST(ProgramEnd, TheExitStatusTellsANormalEndFromAnEndAfterAnError) {
  useFreshChildren();
  const auto end = [](platform::ExitStatus status) {
    qt::QtToolkit toolkit;
    toolkit.registerExitRoutine([] {
      std::fputs("exit routine ran\n", stderr);
      removeChildFolders({});
    });
    toolkit.endProgram(status);
  };
  EXPECT_EXIT(end(platform::ExitStatus::Success), ::testing::ExitedWithCode(0), "exit routine ran");
  EXPECT_EXIT(end(platform::ExitStatus::Failure), ::testing::ExitedWithCode(1), "exit routine ran");
}

class ProgramEndTest : public ProgramTest {};

TEST_F(ProgramEndTest, ALinkPlantedAtThePageFileEndsTheProgramWithItsMessageAndStatus) {
  useFreshChildren();
  const auto start = [this] {
    const QString target = program.filePath(QStringLiteral("target"));
    QFile(target).open(QIODevice::WriteOnly);
    QFile::link(target, temporary.filePath(QStringLiteral("Tem.htm")));
    startProgram();
    auto& toolkit = static_cast<qt::QtToolkit&>(world().platform.toolkit);
    toolkit.setMessageBoxAnswer([target](const std::string& text, int flags) {
      std::fprintf(stderr, "box %d: %s, target %lld bytes\n", flags,
                   qt::fromGbk(text).toUtf8().constData(),
                   static_cast<long long>(QFileInfo(target).size()));
      return 1;
    });
    toolkit.setProgramEnd([this] { removeChildFolders({&temporary, &program}); });
    run->waitUntilLoaded();
    std::fputs("still running\n", stderr);
  };
  EXPECT_EXIT(start(), ::testing::ExitedWithCode(1), "box 16: 无法创建内存文件!, target 0 bytes");
}

TEST(ProgramStart, WithoutAnyDisplayTheProgramSaysSoInOneLineAndFails) {
  QTemporaryDir tmp;
  QProcessEnvironment environment;  // nothing of ours: no DISPLAY, WAYLAND_DISPLAY or platform
  environment.insert(QStringLiteral("TMPDIR"), tmp.path());
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(VELMORA_PROGRAM_PATH), {});
  ASSERT_TRUE(program.waitForFinished(30000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 1);
  const QString said = QString::fromUtf8(program.readAllStandardError());
  EXPECT_EQ(said.count(QLatin1Char('\n')), 1) << said.toStdString();
  EXPECT_TRUE(said.endsWith(QLatin1Char('\n'))) << said.toStdString();
  EXPECT_TRUE(said.contains(QStringLiteral("graphical display"))) << said.toStdString();
  EXPECT_TRUE(QDir(tmp.path()).isEmpty());  // nothing made before it gave up
}

}  // namespace
}  // namespace velmora::guitest
