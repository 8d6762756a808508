// The copy and view commands in the real program: the whole start-up on the Qt layer with the
// embedded documentation, a function page shown in the real browser, 按钮2 clicked with the mouse
// and the menu item chosen; the clipboard, the balloon and the started viewer are the real ones.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <string>

#include "convert/convert.h"
#include "gui_support.h"
#include "platform/qt/controls/balloon_popup.h"
#include "platform/qt/system/gbk.h"
#include "platform/qt/win32/handle_registry.h"
#include "program_run.h"
#include "store/page_renderer.h"

namespace velmora::guitest {
namespace {

constexpr const char* kViewerReport = "VELMORA_VIEWER_REPORT";

QString readUtf8(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QByteArray readBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DeclarationCommandsGuiTest : public ProgramTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ProgramTest::SetUp());
    // The program's Windows folder holds the viewer we build as notepad.exe.
    ASSERT_TRUE(QDir(program.path()).mkdir(QStringLiteral("windows")));
    ASSERT_TRUE(QFile::link(QStringLiteral(VELMORA_VIEWER_PATH),
                            program.filePath(QStringLiteral("windows/notepad.exe"))));
    startProgram();
    ASSERT_TRUE(run->waitUntilShown());
  }

  QString temporaryFile(const char* name) const {
    return temporary.filePath(QString::fromUtf8(name));
  }

  // Shows the function page and waits until the browser has it on the screen.
  void showFunctionPage(const char* name) {
    store::ShowPage(world(), gbk(name));
    const QString declaration = QStringLiteral("Declare Function ") + QString::fromUtf8(name);
    ASSERT_TRUE(run->waitUntilShowing(declaration)) << "the browser never showed " << name;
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
};

TEST_F(DeclarationCommandsGuiTest, Button2PutsTheDeclarationOnTheClipboardAndSaysSo) {
  showFunctionPage("GetDC");
  const std::string declaration = expectedDeclaration();
  ASSERT_FALSE(declaration.empty());

  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText(QStringLiteral("before"));
  QSignalSpy changed(clipboard, &QClipboard::dataChanged);
  QWidget* button = qt::HandleRegistry::instance().widget(world().main.copyButton->handle());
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
            QPoint(world().main.window->left() + 232 + 20, world().main.window->top() + 504 - 50));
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
  QAction* view = run->menuAction(QStringLiteral("查看源代码"));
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
