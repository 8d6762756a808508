// The whole program over a temporary folder as a user's environment names it: an unclean TMPDIR
// is settled before the browser sees it.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "environment_guard.h"
#include "gui_support.h"
#include "platform/qt/system/paths.h"
#include "platform/qt/system/qt_folders.h"
#include "program_run.h"

namespace velmora::guitest {
namespace {

class StartupFoldersGuiTest : public ProgramTest {
 protected:
  QString base() const { return QFileInfo(temporary.path()).canonicalFilePath(); }
  EnvironmentGuard guard;
};

TEST_F(StartupFoldersGuiTest, ARelativeOrUncleanTmpdirStillGetsThePageLoadedReport) {
  ASSERT_TRUE(QDir().mkpath(base() + QStringLiteral("/t")));
  guard.unset("XDG_RUNTIME_DIR");
  guard.enter(base());
  const QString pageFile = base() + QStringLiteral("/t/velmora-") + QString::number(::getuid()) +
                           QStringLiteral("/1/Tem.htm");
  const QString tmpdirs[] = {QStringLiteral("t"), base() + QStringLiteral("/./t")};
  for (const QString& tmpdir : tmpdirs) {
    guard.set("TMPDIR", QFile::encodeName(tmpdir));
    const qt::StartFolders folders = qt::prepareFolders(program.path());
    ASSERT_TRUE(folders.fault.isEmpty()) << folders.fault.toStdString();
    run.reset();
    run = std::make_unique<ProgramRun>(folders.temporary, folders.program);
    run->start();
    ASSERT_TRUE(run->waitUntilLoaded()) << tmpdir.toStdString();
    EXPECT_EQ(world().main.browser->address(), qt::windowsPath(pageFile)) << tmpdir.toStdString();
    // The browser's report of the loaded page resets the progress bar that ShowPage left full.
    EXPECT_TRUE(waitUntil([this] { return world().main.progressBar->position() == 0; }, 30000))
        << tmpdir.toStdString();
    run.reset();
  }
}

}  // namespace
}  // namespace velmora::guitest
