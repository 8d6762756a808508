// The operations menu over the page and the way to the tray and back, in the whole program on the
// real toolkit and a desktop with a window manager and a system tray: the right button released
// over the shown page, 按钮4 clicked with the mouse, the menu item 隐藏 chosen, the tray icon's own
// activation signal, and the splash closed while it loads.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTextBrowser>
#include <QWindow>
#include <QtTest/QTest>
#include <functional>

#include "desktop_session.h"
#include "gui_support.h"
#include "platform/qt/controls/qt_control.h"
#include "platform/qt/toolkit/qt_menu.h"
#include "platform/qt/toolkit/qt_toolkit.h"
#include "platform/qt/win32/handle_registry.h"
#include "program_run.h"
#include "store/page_renderer.h"

namespace velmora::guitest {
namespace {

// A desktop with openbox and trayer; the program is started by each test.
class TrayDesktopTest : public ProgramTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ProgramTest::SetUp());
    ASSERT_TRUE(desktop.startWindowManager());
    ASSERT_TRUE(desktop.startTrayHost());
  }

  qt::QtToolkit& toolkit() { return static_cast<qt::QtToolkit&>(world().platform.toolkit); }
  QWidget* mainWidget() {
    return qt::HandleRegistry::instance().widget(world().main.window->handle());
  }

  // The tray icon as the user sees it: back on the screen, neither minimized nor hidden.
  bool waitUntilBackFromTray() {
    return waitUntil([this] {
      QWidget* widget = mainWidget();
      return widget->isVisible() && !widget->isMinimized() && world().main.window->visible();
    });
  }

  DesktopSession desktop;
};

class TrayAndMenuGuiTest : public TrayDesktopTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(TrayDesktopTest::SetUp());
    startProgram();
    ASSERT_TRUE(run->waitUntilShown());
    ASSERT_TRUE(waitUntilPageLoaded());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWidget()));
  }

  QMenu* operations() { return static_cast<qt::QtMenu*>(world().main.operationsMenu)->menu(); }

  // The page-loaded handler has run for the page shown last: it leaves 进度条1 at 0, where the
  // rendering left it at 100.
  bool waitUntilPageLoaded() {
    return waitUntil([this] {
      return world().globals.popupOwner != nullptr && world().main.progressBar->position() == 0 &&
             run->pageInput() != nullptr;
    });
  }

  void showAndWait(const char* name) {
    store::ShowPage(world(), gbk(name));
    ASSERT_EQ(world().main.progressBar->position(), 100);
    ASSERT_TRUE(waitUntilPageLoaded()) << name;
  }

  // The right button over the page, as the window system delivers it.
  void rightButton(QEvent::Type type) {
    QWidget* input = run->pageInput();
    ASSERT_NE(input, nullptr);
    if (type == QEvent::MouseButtonPress) {
      pressAt(input, Qt::RightButton, QPoint(40, 40));
    } else {
      releaseAt(input, Qt::RightButton, QPoint(40, 40));
    }
  }

  QWidget* categoryList() {
    auto* box = static_cast<qt::QtControl<platform::HyperTextBox>*>(world().main.categoryBox);
    return static_cast<QTextBrowser*>(box->widget())->viewport();
  }

  // Hidden with `hide`, then brought back by the tray icon: the window is as it was before.
  void expectBackAsItWas(const std::function<void()>& hide) {
    QWidget* window = mainWidget();
    const bool maximized = window->isMaximized();
    const QRect place = window->geometry();
    hide();
    ASSERT_TRUE(waitUntil([&] { return !window->isVisible(); }));
    emit toolkit().trayIcon()->activated(QSystemTrayIcon::Trigger);
    ASSERT_TRUE(waitUntilBackFromTray());
    EXPECT_TRUE(waitUntil([&] {
      return window->isMaximized() == maximized && window->geometry() == place;
    })) << "maximized "
        << window->isMaximized() << ", at " << window->x() << "," << window->y() << " "
        << window->width() << "x" << window->height();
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
  QWidget* hideButton = qt::HandleRegistry::instance().widget(world().main.hideButton->handle());
  ASSERT_NE(hideButton, nullptr);
  QTest::mouseClick(hideButton, Qt::LeftButton);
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

// Where the release happens decides, not where the press was.
TEST_F(TrayAndMenuGuiTest, TheMenuOpensExactlyWhenTheRightButtonIsReleasedOverThePage) {
  QSignalSpy shown(operations(), &QMenu::aboutToShow);
  QWidget* input = run->pageInput();
  QWidget* list = categoryList();
  ASSERT_TRUE(list->isVisible());
  const QPoint overPage(40, 40);
  const QPoint overList(20, 20);

  pressAt(input, Qt::RightButton, overPage);
  releaseAt(list, Qt::RightButton, overList);
  EXPECT_EQ(shown.count(), 0) << "released over the category list";

  pressAt(list, Qt::RightButton, overList);
  releaseAt(input, Qt::RightButton, overPage);
  ASSERT_EQ(shown.count(), 1) << "pressed over the category list, released over the page";
  EXPECT_TRUE(waitUntil([this] { return operations()->isVisible(); }));
  operations()->hide();
}

TEST_F(TrayAndMenuGuiTest, TheTrayBringsAMaximizedWindowBackMaximized) {
  QWidget* window = mainWidget();
  window->windowHandle()->showMaximized();  // as the title bar's maximize button does
  ASSERT_TRUE(waitUntil([&] { return window->isMaximized() && window->width() > 1000; }));
  for (const auto& hide : hideCommands()) ASSERT_NO_FATAL_FAILURE(expectBackAsItWas(hide));
}

TEST_F(TrayAndMenuGuiTest, TheTrayBringsAMovedWindowBackAtItsSizeAndPlace) {
  QWidget* window = mainWidget();
  const QRect moved(window->x() + 90, window->y() + 40, window->width() - 60,
                    window->height() - 30);
  window->windowHandle()->setGeometry(moved);  // as dragging its frame does
  ASSERT_TRUE(waitUntil([&] { return window->geometry() == moved; }));
  for (const auto& hide : hideCommands()) ASSERT_NO_FATAL_FAILURE(expectBackAsItWas(hide));
}

TEST_F(TrayAndMenuGuiTest, ClosingTheWindowTakesTheTrayIconAway) {
  ASSERT_NE(toolkit().trayIcon(), nullptr);
  EXPECT_TRUE(mainWidget()->close());
  EXPECT_EQ(toolkit().trayIcon(), nullptr);
}

// Closed with its close box or Alt+F4 while it loads, the splash is gone: nothing hands over to
// MainWindow, and the tray icon is the way to it.
TEST_F(TrayDesktopTest, TheSplashClosedWhileLoadingLeavesTheTrayIconToLeadBack) {
  startProgram();
  app::World& world = run->world();
  run->closeSplashWhileLoading();

  ASSERT_TRUE(run->waitUntilLoaded());
  ASSERT_TRUE(run->splashClosedWhileLoading());
  EXPECT_FALSE(world.splash.window->exists());
  EXPECT_EQ(world.splash.closeTimer->period(), 0) << "时钟2 was never started";
  EXPECT_FALSE(world.main.window->visible());
  ASSERT_NE(toolkit().trayIcon(), nullptr);
  EXPECT_TRUE(toolkit().trayIcon()->isVisible());

  emit toolkit().trayIcon()->activated(QSystemTrayIcon::Trigger);
  EXPECT_TRUE(waitUntilBackFromTray());
}

}  // namespace
}  // namespace velmora::guitest
