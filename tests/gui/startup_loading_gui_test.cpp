// The start-up in the real program: the splash's loading fills the index by the first-run scan and
// writes List.Dll, the category index page is rendered into Tem.htm and shown in the real browser,
// 时钟2 hands over to MainWindow; a second start over the same folders fills from the cache.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QUrl>
#include <QWebEngineView>
#include <QtTest/QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "gui_support.h"
#include "platform/qt/system/gbk.h"
#include "platform/qt/system/paths.h"
#include "platform/qt/win32/handle_registry.h"
#include "program_run.h"
#include "store/page_renderer.h"
#include "window_picture.h"

namespace velmora::guitest {
namespace {

constexpr int kCacheAlgorithm = 1;
constexpr const char* kIndexTitle = "Windows API 函数分类索引";

QByteArray readBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::string asText(const QByteArray& bytes) {
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

class StartupLoadingGuiTest : public ProgramTest {
 protected:
  QString cacheFile() const { return program.filePath(QStringLiteral("List.Dll")); }
  QString pageFile() const { return temporary.filePath(QStringLiteral("Tem.htm")); }
  std::string splashCaption() { return run->world().splash.statusLabel->caption(); }

  void expectIndexPageRecordedTwice() {
    const app::Globals& globals = run->world().globals;
    EXPECT_EQ(globals.pageHistory, (std::vector<std::string>{"apiindex", "apiindex"}));
    EXPECT_EQ(globals.historyPosition, 2);
  }
};

TEST_F(StartupLoadingGuiTest, TheFirstStartScansWritesTheCacheAndShowsTheIndexPage) {
  ASSERT_FALSE(QFile::exists(cacheFile()));
  startProgram();
  ASSERT_TRUE(run->waitUntilLoaded());
  app::World& world = run->world();

  // The loading is over and 时钟2 has yet to fire.
  EXPECT_TRUE(world.splash.window->exists());
  EXPECT_FALSE(world.main.window->visible());
  EXPECT_EQ(splashCaption().rfind(gbk("首次运行，数据正初始化["), 0), 0u);

  // The cache holds every listed name, each followed by "|", the one found last first.
  const std::vector<std::string> names = run->indexNames();
  ASSERT_EQ(static_cast<int>(names.size()), world.data.indexCacheCount);
  EXPECT_TRUE(std::find(names.begin(), names.end(), "apiindex") == names.end());
  EXPECT_TRUE(std::find(names.begin(), names.end(), "ctr_msg1") == names.end());
  EXPECT_TRUE(std::find(names.begin(), names.end(), "SendMessage") != names.end());
  const QByteArray sealed = readBytes(cacheFile());
  EXPECT_EQ(static_cast<std::size_t>(sealed.size()), world.data.indexCacheSize);
  std::string expected;
  for (auto name = names.rbegin(); name != names.rend(); ++name) expected += *name + "|";
  EXPECT_EQ(run->cipher().decrypt(asText(sealed), world.data.indexCachePassword, kCacheAlgorithm),
            expected);

  // Tem.htm holds the category index page with its head rewritten and a link to each category.
  const std::string page = asText(readBytes(pageFile()));
  EXPECT_EQ(page.rfind("<html><head>\r\n<meta http-equiv", 0), 0u);
  EXPECT_NE(page.find(gbk(kIndexTitle)), std::string::npos);
  for (const char* category : {"ctr_msg1", "hard_sys1", "Win_msg1", "api_net1"}) {
    EXPECT_NE(page.find(std::string("<a href=\"") + category + ".htm\">"), std::string::npos)
        << category;
  }

  // The browser's address is the page file's path, as the system forms it and as the folder is.
  EXPECT_EQ(world.main.browser->address(), store::TempPageFilePath(world));
  EXPECT_EQ(world.main.browser->address(), qt::windowsPath(pageFile()));
  expectIndexPageRecordedTwice();

  ASSERT_TRUE(run->waitUntilShown());
  EXPECT_FALSE(world.splash.window->exists());
  EXPECT_TRUE(run->waitUntilShowing(QString::fromUtf8(kIndexTitle)));
  EXPECT_EQ(run->browser().front().page()->url(), QUrl::fromLocalFile(pageFile()));
  expectIndexPageRecordedTwice();
}

TEST_F(StartupLoadingGuiTest, ASecondStartFillsTheIndexFromTheCacheInTheReverseOrder) {
  startProgram();
  ASSERT_TRUE(run->waitUntilShown());
  const std::vector<std::string> firstRun = run->indexNames();
  const QByteArray sealed = readBytes(cacheFile());
  ASSERT_FALSE(sealed.isEmpty());
  run.reset();

  startProgram();
  ASSERT_TRUE(run->waitUntilLoaded());
  EXPECT_EQ(splashCaption().rfind(gbk("正载入["), 0), 0u);
  std::vector<std::string> reversed = firstRun;
  std::reverse(reversed.begin(), reversed.end());
  EXPECT_EQ(run->indexNames(), reversed);
  // Read, not written again.
  EXPECT_EQ(readBytes(cacheFile()), sealed);
  EXPECT_EQ(run->world().main.browser->address(), qt::windowsPath(pageFile()));
  expectIndexPageRecordedTwice();

  ASSERT_TRUE(run->waitUntilShown());
  EXPECT_FALSE(run->world().splash.window->exists());
  EXPECT_TRUE(run->waitUntilShowing(QString::fromUtf8(kIndexTitle)));
}

TEST_F(StartupLoadingGuiTest, TheMainWindowShowingTheIndexPageIsKeptAsAPicture) {
  // The Chinese on the page needs a font that has it.
  ASSERT_FALSE(QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty());
  startProgram();
  ASSERT_TRUE(run->waitUntilShown());
  ASSERT_TRUE(run->waitUntilShowing(QString::fromUtf8(kIndexTitle)));
  QWidget* window = qt::HandleRegistry::instance().widget(run->world().main.window->handle());
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

  // The page is painted a moment after it has loaded; until then its area is blank.
  QWidget* page = run->browser().front().view();
  const QRect pageArea(page->mapTo(window, QPoint(0, 0)), page->size());
  QImage picture;
  EXPECT_TRUE(waitUntil(
      [&] {
        picture = grabWindowWithPages(window);
        return inkShare(picture.copy(pageArea)) > 0.005;
      },
      30000))
      << "the page never showed in the window's picture";

  const QString file = artifactsFolder() + QStringLiteral("/main_window_apiindex.png");
  ASSERT_TRUE(QDir().mkpath(artifactsFolder()));
  EXPECT_TRUE(picture.save(file, "PNG")) << file.toStdString();
}

}  // namespace
}  // namespace velmora::guitest
