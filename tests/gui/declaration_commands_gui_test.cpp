// The copy and view commands in the real program: the whole start-up on the Qt layer with the
// embedded documentation, a function page shown in the real browser, 按钮2 clicked with the mouse
// and the menu item chosen; the clipboard, the balloon and the started viewer are the real ones.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <memory>

#include "app/globals_lifecycle.h"
#include "app/world.h"
#include "convert/convert.h"
#include "embedded_documentation.h"
#include "gui_support.h"
#include "platform/qt/balloon_popup.h"
#include "platform/qt/gbk.h"
#include "platform/qt/handle_registry.h"
#include "platform/qt/qt_browser.h"
#include "platform/qt/qt_menu.h"
#include "platform/qt/qt_platform.h"
#include "platform/sodium/sodium_cipher.h"
#include "store/page_renderer.h"
#include "ui/window_loading.h"

namespace velmora::guitest {
namespace {

constexpr int kStartDeadlineMs = 60000;
constexpr const char* kViewerReport = "VELMORA_VIEWER_REPORT";

QString readUtf8(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QByteArray readBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DeclarationCommandsGuiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temporary.isValid());
    ASSERT_TRUE(program.isValid());
    // The program's Windows folder holds the viewer we build as notepad.exe.
    ASSERT_TRUE(QDir(program.path()).mkdir(QStringLiteral("windows")));
    ASSERT_TRUE(QFile::link(QStringLiteral(VELMORA_VIEWER_PATH),
                            program.filePath(QStringLiteral("windows/notepad.exe"))));

    platform = std::make_unique<qt::QtPlatform>(temporary.path(), program.path(), cipher);
    world =
        std::make_unique<app::World>(platform->platform(), documentation::EmbeddedDocumentation());
    // The start routine without its message loop: the test's waits run the events instead.
    app::InitGlobals(world->globals);
    ui::LoadMainWindow(*world);
    ASSERT_TRUE(waitUntil([this] { return world->main.window->visible(); }, kStartDeadlineMs));
  }

  void TearDown() override {
    if (world) {
      if (world->splash.window != nullptr && world->splash.window->exists()) {
        world->splash.window->destroy();
      }
      if (world->main.window != nullptr) world->main.window->destroy();
    }
    world.reset();
    platform.reset();
  }

  QString temporaryFile(const char* name) const {
    return temporary.filePath(QString::fromUtf8(name));
  }

  // The page's text as the browser shows it, once it has one.
  QString shownText() {
    auto& browser = static_cast<qt::QtBrowser&>(*world->main.browser1);
    QString text;
    bool done = false;
    browser.front().page()->toPlainText([&](const QString& value) {
      text = value;
      done = true;
    });
    return waitUntil([&] { return done; }) ? text : QString();
  }

  // Shows the function page and waits until the browser has it on the screen.
  void showFunctionPage(const char* name) {
    store::ShowPage(*world, gbk(name));
    QDeadlineTimer deadline(kStartDeadlineMs);
    const QString declaration = QStringLiteral("Declare Function ") + QString::fromUtf8(name);
    while (!shownText().contains(declaration)) {
      ASSERT_FALSE(deadline.hasExpired()) << "the browser never showed " << name;
      QTest::qWait(50);
    }
  }

  // What the converter makes of the page file as it is now.
  std::string expectedDeclaration() {
    const QByteArray page = readBytes(temporaryFile("Tem.htm"));
    return convert::ConvertDeclaration(std::string_view(page.constData(), page.size()),
                                       [](const std::string&, int) {});
  }

  qt::BalloonPopup* shownBalloon() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* popup = dynamic_cast<qt::BalloonPopup*>(widget);
      if (popup != nullptr && popup->isVisible()) return popup;
    }
    return nullptr;
  }

  QTemporaryDir temporary;
  QTemporaryDir program;
  platform::SodiumCipher cipher;
  std::unique_ptr<qt::QtPlatform> platform;
  std::unique_ptr<app::World> world;
};

TEST_F(DeclarationCommandsGuiTest, Button2PutsTheDeclarationOnTheClipboardAndSaysSo) {
  showFunctionPage("GetDC");
  const std::string declaration = expectedDeclaration();
  ASSERT_FALSE(declaration.empty());

  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText(QStringLiteral("before"));
  QSignalSpy changed(clipboard, &QClipboard::dataChanged);
  QWidget* button = qt::HandleRegistry::instance().widget(world->main.button2->handle());
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);

  ASSERT_TRUE(changed.count() > 0 || changed.wait(10000));
  EXPECT_EQ(clipboard->text(), qt::fromGbk(declaration));
  EXPECT_TRUE(clipboard->text().startsWith(QStringLiteral(".版本 2\r\n\r\n.DLL命令 ")));

  ASSERT_TRUE(waitUntil([this] { return shownBalloon() != nullptr; }));
  qt::BalloonPopup* balloon = shownBalloon();
  EXPECT_EQ(balloon->title(), QStringLiteral("置入结果"));
  EXPECT_EQ(balloon->body(),
            QStringLiteral("成功置入,在易语言编辑环境中按 Ctrl+V可贴入。请检查是否正确！"));
  EXPECT_EQ(balloon->pos(),
            QPoint(world->main.window->left() + 232 + 20, world->main.window->top() + 504 - 50));
  EXPECT_TRUE(waitUntil([button] { return button->isEnabled(); }));
}

TEST_F(DeclarationCommandsGuiTest, TheViewCommandOpensTheDeclarationInTheViewer) {
  showFunctionPage("GetDC");
  const std::string declaration = expectedDeclaration();
  ASSERT_FALSE(declaration.empty());
  const std::string header = gbk("//易语言DLL区域引用如下API源代码：\r\n\r\n");

  // The viewer writes what it shows there and closes (it inherits our environment).
  const QString report = temporaryFile("viewer_report.txt");
  qputenv(kViewerReport, QFile::encodeName(report));
  auto* menu = static_cast<qt::QtMenu*>(world->main.menu);
  QAction* view = nullptr;
  for (QAction* action : menu->menu()->actions()) {
    if (action->text() == QStringLiteral("查看源代码")) view = action;
  }
  ASSERT_NE(view, nullptr);
  view->trigger();

  const QByteArray written = readBytes(temporaryFile("源代码.txt"));
  EXPECT_EQ(std::string(written.constData(), written.size()), header + declaration);
  ASSERT_TRUE(waitUntil([&] { return QFile::exists(report); }, 30000));
  QString expected = qt::fromGbk(header + declaration);
  expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  EXPECT_EQ(readUtf8(report), expected);
  qunsetenv(kViewerReport);
}

}  // namespace
}  // namespace velmora::guitest
