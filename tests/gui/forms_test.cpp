// The program's two forms built by the real toolkit: which controls each tab shows, the menu
// that is never a menu bar, and the category links.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QTabBar>
#include <QTextBrowser>
#include <QtTest/QTest>

#include "gui_support.h"
#include "platform/qt/toolkit/qt_toolkit.h"
#include "platform/qt/win32/handle_registry.h"
#include "ui/forms.h"

namespace velmora::guitest {
namespace {

using platform::EventKind;

// Gives each test a main window of its own without the program behind it: sink receives the events
// in the program's place, so a test can read back what the window reported.
class FormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = &static_cast<qt::QtWindow&>(
        toolkit.loadWindow(ui::MainWindowSpec(), sink, platform::LoadMode::Modeless));
    window->setVisible(true);  // loaded hidden; shown here to be looked at
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->widget()));
  }
  // Goes from the name in GBK to the control, then by its handle to the Qt widget in the registry.
  // An unknown name is recorded as a failure and gives null.
  QWidget* widgetOf(const char* name) {
    platform::Control* control = window->control(gbk(name));
    EXPECT_NE(control, nullptr) << name;
    return control == nullptr ? nullptr : qt::HandleRegistry::instance().widget(control->handle());
  }
  // Asks whether the widget would show within its window, so the chosen tab and hidden parents
  // count but the window's own state on the desktop does not.
  bool shown(const char* name) { return widgetOf(name)->isVisibleTo(window->widget()); }

  qt::QtToolkit toolkit;
  RecordingSink sink;
  qt::QtWindow* window = nullptr;
};

TEST_F(FormsTest, TheMainWindowIsLoadedHidden) {
  // A second toolkit and window are needed, since the fixture has already shown its own.
  qt::QtToolkit other;
  RecordingSink otherSink;
  platform::Window& hidden =
      other.loadWindow(ui::MainWindowSpec(), otherSink, platform::LoadMode::Modeless);
  EXPECT_FALSE(hidden.visible());
  EXPECT_FALSE(static_cast<qt::QtWindow&>(hidden).widget()->isVisible());
}

TEST_F(FormsTest, EachTabShowsExactlyItsControls) {
  // The row number is the tab number. Each tab is checked against all three rows: on tab 1 the
  // names in row 1 must show and those in rows 0 and 2 must not.
  const std::vector<std::vector<const char*>> tabs = {
      {"简单超文本框1"},
      {"列表框1", "标签1", "编辑框1"},
      {"列表框2", "标签2", "编辑框2", "按钮1", "标签3", "组合框1"},
  };
  auto* bar = widgetOf("高级选择夹1")->findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr);
  for (int tab = 0; tab < 3; ++tab) {
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    for (int other = 0; other < 3; ++other) {
      for (const char* name : tabs[static_cast<std::size_t>(other)]) {
        EXPECT_EQ(shown(name), other == tab) << name << " on tab " << tab;
      }
    }
    for (const char* always : {"超文本浏览框1", "按钮2", "按钮3", "按钮4", "进度条1"}) {
      EXPECT_TRUE(shown(always)) << always << " on tab " << tab;
    }
    EXPECT_FALSE(shown("气球提示框1"));
  }
}

TEST_F(FormsTest, TheOperationsMenuIsNeverAMenuBar) {
  EXPECT_TRUE(window->widget()->findChildren<QMenuBar*>().isEmpty());
  platform::Menu* menu = window->menu(gbk("操作"));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->itemCount(), 9);
}

TEST_F(FormsTest, CategoryLinksReportTheirEventNames) {
  auto* box = qobject_cast<QTextBrowser*>(widgetOf("简单超文本框1"));
  ASSERT_NE(box, nullptr);
  for (auto [text, name] :
       {std::pair{"［类 别］", "apiindex"}, std::pair{"网络函数", "api_net1"}}) {
    const QTextCursor found = box->document()->find(QString::fromUtf8(text));
    ASSERT_FALSE(found.isNull()) << text;
    // The middle of the link's first character, scrolled into view.
    QTextCursor first(box->document());
    first.setPosition(found.selectionStart());
    box->setTextCursor(first);
    box->ensureCursorVisible();
    QTextCursor second(box->document());
    second.setPosition(found.selectionStart() + 1);
    // The two cursor rectangles stand at the character's left and right edges, so with centres at
    // x 10 and 24 the click lands at 17. They are in viewport coordinates, which is why they are
    // read after scrolling and the click goes to the viewport.
    const QPoint at = (box->cursorRect(first).center() + box->cursorRect(second).center()) / 2;
    // Drops what showing the window or the previous link reported, so that the count of 1 belongs
    // to this click.
    sink.events.clear();
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(sink.count(EventKind::LinkClicked), 1) << text;
    EXPECT_EQ(sink.events.back().text, name);
  }
}

}  // namespace
}  // namespace velmora::guitest
