// The operations menu over the page and the way to the tray and back, in the whole program on the
// real toolkit: a right-button release over the shown page, 按钮4 clicked with the mouse, the menu
// item 隐藏 chosen, and the tray icon's own activation signal.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QtTest/QTest>

#include "gui_support.h"
#include "platform/qt/handle_registry.h"
#include "platform/qt/qt_menu.h"
#include "platform/qt/qt_toolkit.h"
#include "program_run.h"
#include "store/page_renderer.h"

namespace velmora::guitest {
namespace {

class TrayAndMenuGuiTest : public ProgramTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ProgramTest::SetUp());
    startProgram();
    ASSERT_TRUE(run->waitUntilShown());
    ASSERT_TRUE(waitUntilPageLoaded());
  }

  qt::QtToolkit& toolkit() { return static_cast<qt::QtToolkit&>(world().platform.toolkit); }
  QWidget* mainWidget() {
    return qt::HandleRegistry::instance().widget(world().main.window->handle());
  }
  QMenu* operations() { return static_cast<qt::QtMenu*>(world().main.menu)->menu(); }

  // The page-loaded handler has run for the page shown last: it leaves 进度条1 at 0, where the
  // rendering left it at 100.
  bool waitUntilPageLoaded() {
    return waitUntil([this] {
      return world().globals.popupOwner != nullptr && world().main.progress1->position() == 0 &&
             run->pageInput() != nullptr;
    });
  }

  void showAndWait(const char* name) {
    store::ShowPage(world(), gbk(name));
    ASSERT_EQ(world().main.progress1->position(), 100);
    ASSERT_TRUE(waitUntilPageLoaded()) << name;
  }

  void rightButton(QEvent::Type type) {
    QWidget* input = run->pageInput();
    ASSERT_NE(input, nullptr);
    const QPointF at(40, 40);
    QMouseEvent event(type, at, input->mapToGlobal(at), Qt::RightButton,
                      type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, {});
    QCoreApplication::sendEvent(input, &event);
  }

  // The tray icon as the user sees it: back on the screen, neither minimized nor hidden.
  bool waitUntilBackFromTray() {
    return waitUntil([this] {
      QWidget* widget = mainWidget();
      return widget->isVisible() && !widget->isMinimized() && world().main.window->visible();
    });
  }
};

TEST_F(TrayAndMenuGuiTest, ARightButtonReleaseOverThePageOpensTheOperationsMenuOnce) {
  QSignalSpy shown(operations(), &QMenu::aboutToShow);
  rightButton(QEvent::MouseButtonPress);
  EXPECT_EQ(shown.count(), 0) << "pressing the button alone opens nothing";
  rightButton(QEvent::MouseButtonRelease);
  ASSERT_EQ(shown.count(), 1);
  EXPECT_TRUE(waitUntil([this] { return operations()->isVisible(); }));
  EXPECT_EQ(operations()->actions().size(), 9);
  operations()->hide();

  // Every page load hooks the page again; one release still opens one menu.
  showAndWait("GetDC");
  showAndWait("GetDC");
  showAndWait("apiindex");
  rightButton(QEvent::MouseButtonPress);
  rightButton(QEvent::MouseButtonRelease);
  EXPECT_EQ(shown.count(), 2);
  operations()->hide();
}

TEST_F(TrayAndMenuGuiTest, Button4HidesTheWindowAndTheTrayIconBringsItBack) {
  QSystemTrayIcon* tray = toolkit().trayIcon();
  ASSERT_NE(tray, nullptr);
  QWidget* button4 = qt::HandleRegistry::instance().widget(world().main.button4->handle());
  ASSERT_NE(button4, nullptr);
  QTest::mouseClick(button4, Qt::LeftButton);
  ASSERT_TRUE(waitUntil([this] { return !mainWidget()->isVisible(); }));
  EXPECT_FALSE(mainWidget()->isMinimized()) << "hidden as it was";
  EXPECT_FALSE(world().main.window->visible());
  EXPECT_EQ(toolkit().trayIcon(), tray) << "the tray icon stays";

  emit tray->activated(QSystemTrayIcon::Trigger);
  EXPECT_TRUE(waitUntilBackFromTray());
}

TEST_F(TrayAndMenuGuiTest, TheHideItemMinimizesAndHidesAndAnyTrayActionBringsItBack) {
  QAction* hide = run->menuAction(QStringLiteral("隐藏"));
  ASSERT_NE(hide, nullptr);
  hide->trigger();
  ASSERT_TRUE(waitUntil([this] { return !mainWidget()->isVisible(); }));
  ASSERT_NE(toolkit().trayIcon(), nullptr);

  emit toolkit().trayIcon()->activated(QSystemTrayIcon::Context);
  EXPECT_TRUE(waitUntilBackFromTray());
}

TEST_F(TrayAndMenuGuiTest, ClosingTheWindowTakesTheTrayIconAway) {
  ASSERT_NE(toolkit().trayIcon(), nullptr);
  EXPECT_TRUE(mainWidget()->close());
  EXPECT_EQ(toolkit().trayIcon(), nullptr);
}

}  // namespace
}  // namespace velmora::guitest
