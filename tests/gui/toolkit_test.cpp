// Windows and controls built from a design: places, tabs, links, menus, events, and control
// writes from a second thread.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTextBrowser>
#include <QtTest/QTest>
#include <atomic>
#include <thread>

#include "gui_support.h"
#include "platform/qt/controls/qt_balloon_tip.h"
#include "platform/qt/toolkit/qt_toolkit.h"

namespace velmora::guitest {
namespace {

using platform::EventKind;

// Each test gets its own toolkit and a freshly loaded sample window. Tests drive the Qt widgets
// with simulated input and then read the platform controls, or write the controls and read the
// widgets, so both sides of a control are compared.
class ToolkitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink is handed over at load time, so events raised during loading are recorded too. The
    // cast to QtWindow is what gives access to widget().
    window = &static_cast<qt::QtWindow&>(
        toolkit.loadWindow(sampleWindow(), sink, platform::LoadMode::Modeless));
    // Simulated clicks need a window that is really on the screen. A fatal failure here also keeps
    // the test body from running with an unusable window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->widget()));
  }
  // Gives null both when the window has no control of that name and when the control's widget is
  // not a W. Names are written as UTF-8 here and go through gbk() before the lookup.
  template <class W>
  W* widgetOf(const char* name) {
    auto* control = window->control(gbk(name));
    return control == nullptr ? nullptr : findByHandle<W>(control->handle());
  }
  template <class W>
  W* findByHandle(platform::Handle handle) {
    // The widget is found through the handle registry, and qobject_cast turns a widget of another
    // class into null instead of a wrong pointer.
    return qobject_cast<W*>(qt::HandleRegistry::instance().widget(handle));
  }

  qt::QtToolkit toolkit;
  RecordingSink sink;
  qt::QtWindow* window = nullptr;
};

TEST_F(ToolkitTest, CreatedIsRaisedWhileTheWindowLoads) {
  ASSERT_FALSE(sink.events.empty());
  // Created has to be the very first event. Others may follow it, since SetUp dispatches events
  // while it waits for exposure.
  EXPECT_EQ(sink.events.front().kind, EventKind::Created);
  EXPECT_EQ(sink.events.front().source, "Sample");
}

TEST_F(ToolkitTest, ControlsSitAtTheirDesignPlacesTabControlsInsideTheTabControl) {
  auto* list = widgetOf<QListWidget>("列表框1");
  auto* tabs = widgetOf<QWidget>("选择夹1");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->parentWidget(), tabs);
  // geometry() counts from the parent widget, so (8, 29) is measured from the corner of the tab
  // control, not of the window.
  EXPECT_EQ(list->geometry(), QRect(8, 29, 190, 200));
  EXPECT_EQ(widgetOf<QPushButton>("按钮1")->geometry(), QRect(240, 300, 80, 30));
  EXPECT_EQ(window->control(gbk("按钮1"))->left(), 240);
}

TEST_F(ToolkitTest, EachTabShowsExactlyItsControls) {
  QWidget* top = window->widget();
  // isVisibleTo() tells whether the widget is hidden itself or by an ancestor below the top
  // window, so the answer does not depend on the state of the top window.
  auto shown = [&](const char* name) { return widgetOf<QWidget>(name)->isVisibleTo(top); };
  EXPECT_TRUE(shown("超文本1"));
  EXPECT_FALSE(shown("列表框1"));
  EXPECT_FALSE(shown("编辑框1"));

  auto* bar = widgetOf<QWidget>("选择夹1")->findChild<QTabBar*>();
  // A click on the second tab of the inner bar takes the same path as a user's. The model's
  // current() has to follow it to 1.
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
  EXPECT_EQ(window->get<platform::TabControl>(gbk("选择夹1"))->current(), 1);
  EXPECT_FALSE(shown("超文本1"));
  EXPECT_TRUE(shown("列表框1"));
  EXPECT_TRUE(shown("编辑框1"));
  for (const char* always : {"按钮1", "进度条1", "组合框1", "标签1"}) EXPECT_TRUE(shown(always));
  EXPECT_FALSE(shown("气球1"));

  // A control hidden by the program stays hidden when its tab comes back.
  window->control(gbk("编辑框1"))->setVisible(false);
  // Leaving tab 1 and returning makes the switch show that tab's controls again. 列表框1 coming back
  // proves the switch happened, so 编辑框1 staying away is due to setVisible(false) alone.
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
  EXPECT_FALSE(shown("编辑框1"));
  EXPECT_TRUE(shown("列表框1"));
}

TEST_F(ToolkitTest, TheMenuIsOnlyEverAPopup) {
  EXPECT_TRUE(window->widget()->findChildren<QMenuBar*>().isEmpty());
  platform::Menu* menu = window->menu(gbk("操作"));
  ASSERT_NE(menu, nullptr);
  // The separator counts as an item: the entries are 0, the separator at 1, and 退出 at 2.
  EXPECT_EQ(menu->itemCount(), 3);
  EXPECT_TRUE(menu->isSeparator(1));
  EXPECT_EQ(menu->itemCaption(2), gbk("退出"));
}

TEST_F(ToolkitTest, ClickingACategoryLinkReportsItsEventName) {
  // Pairs the text the user sees with the name the event must carry, as the two differ.
  struct Case {
    const char* linkText;
    const char* eventName;
  };
  for (const Case& c : {Case{"［类 别］", "apiindex"}, Case{"网络函数", "api_net1"}}) {
    auto* browser = widgetOf<QTextBrowser>("超文本1");
    const QTextCursor found = browser->document()->find(QString::fromUtf8(c.linkText));
    ASSERT_FALSE(found.isNull()) << c.linkText;
    QTextCursor middle(browser->document());
    // Aims at the inside of the link instead of its edge: a four-character match from 10 to 14
    // gives position 12.
    middle.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
    // cursorRect() answers in viewport coordinates, which is why the click below goes to the
    // viewport and not to the browser itself.
    const QPoint at = browser->cursorRect(middle).center();
    // Drops the events of loading and of the previous case, so the count of 1 belongs to this
    // click.
    sink.events.clear();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(sink.count(EventKind::LinkClicked), 1) << c.linkText;
    EXPECT_EQ(sink.events.back().text, c.eventName);
    EXPECT_EQ(sink.events.back().source, gbk("超文本1"));
  }
}

TEST_F(ToolkitTest, AUserSelectionIsInTheModelWhenItsEventArrives) {
  auto* listBox = window->get<platform::ListBox>(gbk("列表框1"));
  for (const char* item : {"CreateWindow", "DestroyWindow", "ShowWindow"}) listBox->addItem(item);
  // The list is on the second tab and has to be shown before it can be clicked.
  window->get<platform::TabControl>(gbk("选择夹1"))->setCurrent(1);
  // No row has the index -2, so this value survives only if the event never arrives.
  int seen = -2;
  std::string seenText;
  // The handler reads the list box while the event is being delivered. If the selection were
  // stored after the event, it would see the old index here, though a check after the click would
  // still pass.
  sink.handler = [&](platform::Window&, const platform::Event& e) {
    if (e.kind == EventKind::ItemSelected) {
      seen = listBox->selectedIndex();
      seenText = listBox->itemText(seen);
    }
    return 0;
  };
  auto* list = widgetOf<QListWidget>("列表框1");
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(2)).center());
  EXPECT_EQ(seen, 2);
  EXPECT_EQ(seenText, "ShowWindow");
  EXPECT_TRUE(listBox->isSelected(2));
  EXPECT_EQ(list->viewport()->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(ToolkitTest, WritesOfTheProgramRaiseNoEvents) {
  auto* listBox = window->get<platform::ListBox>(gbk("列表框1"));
  listBox->addItem("a");
  listBox->addItem("b");
  // Cleared after the adds, so the check covers the four writes that follow: two selections, the
  // current row and the text.
  sink.events.clear();
  listBox->setSelected(0, true);
  listBox->setSelected(1, true);
  listBox->setCurrent(1);
  window->get<platform::EditBox>(gbk("编辑框1"))->setText("x");
  EXPECT_TRUE(sink.events.empty());
  auto* list = widgetOf<QListWidget>("列表框1");
  // Both rows are still selected, so setCurrent(1) moves the current row without dropping the
  // selection of row 0.
  EXPECT_EQ(list->selectedItems().size(), 2);
  EXPECT_EQ(list->currentRow(), 1);
  EXPECT_TRUE(listBox->isSelected(0) && listBox->isSelected(1));
}

TEST_F(ToolkitTest, TypingRaisesTextChangedAndKeyPressedWithWindowsKeyCodes) {
  window->get<platform::TabControl>(gbk("选择夹1"))->setCurrent(1);
  auto* edit = window->get<platform::EditBox>(gbk("编辑框1"));
  std::string textAtEvent;
  sink.handler = [&](platform::Window&, const platform::Event& e) {
    // Overwritten at each change, so it ends as the text seen at the last one. "ab" means the
    // model already held the second letter when its event came.
    if (e.kind == EventKind::TextChanged) textAtEvent = edit->text();
    return 0;
  };
  QWidget* widget = widgetOf<QWidget>("编辑框1");
  QTest::keyClicks(widget, QStringLiteral("ab"));
  QTest::keyClick(widget, Qt::Key_Return);
  EXPECT_EQ(edit->text(), "ab");
  EXPECT_EQ(textAtEvent, "ab");
  // Each letter gives a change and a key press, while Return gives only a key press: two changes,
  // three keys.
  EXPECT_EQ(sink.count(EventKind::TextChanged), 2);
  ASSERT_EQ(sink.count(EventKind::KeyPressed), 3);
  EXPECT_EQ(sink.events.back().kind, EventKind::KeyPressed);
  // 13 is the Windows virtual key code of Return. Qt::Key_Return has a different value, so the key
  // must have been translated.
  EXPECT_EQ(sink.events.back().arg1, 13);
}

TEST_F(ToolkitTest, ATimerRaisesItsEventUntilItsPeriodIsZero) {
  auto* timer = window->get<platform::Timer>(gbk("时钟1"));
  timer->setPeriod(20);
  // Two firings show that the timer repeats and is not a single shot.
  ASSERT_TRUE(waitUntil([&] { return sink.count(EventKind::TimerElapsed) >= 2; }));
  timer->setPeriod(0);
  const int fired = sink.count(EventKind::TimerElapsed);
  // A timer stopped from its own handler does not fire again; wait on a later one to be sure.
  sink.events.clear();
  QTimer later;
  bool laterFired = false;
  QObject::connect(&later, &QTimer::timeout, [&] { laterFired = true; });
  // 100 ms span five periods of 20 ms, enough for a timer that was still running to be noticed.
  later.start(100);
  ASSERT_TRUE(waitUntil([&] { return laterFired; }));
  EXPECT_EQ(sink.count(EventKind::TimerElapsed), 0);
  EXPECT_GE(fired, 2);
}

TEST_F(ToolkitTest, TheBalloonPopsUpATitleAndBodyAtTheScreenPoint) {
  auto* balloon = static_cast<qt::QtBalloonTip*>(window->control(gbk("气球1")));
  // The text is split at its first line break: 搜寻结果 becomes the title, and the body starts at
  // CreateWindow, without the blank line between them.
  balloon->popup(300, 200, gbk("搜寻结果\r\n\r\nCreateWindow\r\n"), -1, false);
  qt::BalloonPopup& popup = balloon->popupWidget();
  EXPECT_TRUE(popup.isVisible());
  EXPECT_EQ(popup.pos(), QPoint(300, 200));
  EXPECT_EQ(popup.title(), QString::fromUtf8("搜寻结果"));
  EXPECT_TRUE(popup.body().startsWith(QStringLiteral("CreateWindow")));
  QTest::mouseClick(&popup, Qt::LeftButton);
  EXPECT_FALSE(popup.isVisible());
}

TEST_F(ToolkitTest, ACloseRequestCanBeRefused) {
  sink.handler = [](platform::Window&, const platform::Event& e) {
    // A nonzero answer to CloseRequested keeps the window open. Other events get 0.
    return e.kind == EventKind::CloseRequested ? 1 : 0;
  };
  window->widget()->close();
  EXPECT_EQ(sink.count(EventKind::CloseRequested), 1);
  EXPECT_TRUE(window->widget()->isVisible());
  // Without a handler nothing refuses, so the second close goes through.
  sink.handler = nullptr;
  window->widget()->close();
  EXPECT_FALSE(window->widget()->isVisible());
}

TEST_F(ToolkitTest, ADestroyedWindowStaysAnObjectThatIgnoresWrites) {
  window->destroy();
  EXPECT_FALSE(window->exists());
  // A QPointer turns null when its widget is deleted, which makes the deletion something the test
  // can wait for.
  QPointer<QWidget> widget = window->widget();
  ASSERT_TRUE(waitUntil([&] {
    // Plain event processing does not carry out a deleteLater() posted at this level, so deferred
    // deletions are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return widget.isNull();
  }));
  // The widgets are gone but the control objects are still there. These writes must neither reach
  // a deleted widget nor make the window visible again.
  window->get<platform::Button>(gbk("按钮1"))->setCaption("late");
  window->setVisible(true);
  EXPECT_FALSE(window->visible());
}

TEST_F(ToolkitTest, ControlsAreSafeFromASecondThreadWhileTheUiThreadRuns) {
  auto* list = window->get<platform::ListBox>(gbk("列表框1"));
  auto* progress = window->get<platform::ProgressBar>(gbk("进度条1"));
  auto* button = window->get<platform::Button>(gbk("按钮1"));
  constexpr int kItems = 3000;
  std::atomic<bool> workerDone{false};
  std::atomic<int> readsThatSawTheirWrite{0};
  std::thread worker([&] {
    progress->setMaximum(kItems);
    for (int i = 0; i < kItems; ++i) {
      list->addItem("item" + std::to_string(i));
      progress->setPosition(i + 1);
      // Only the worker adds items, so the last one must be the item it just added, even if the
      // widget has not caught up. The tag is being rewritten by the UI thread meanwhile and must
      // not read as empty.
      if (list->itemText(list->count() - 1) == "item" + std::to_string(i) &&
          button->tag().size() > 0) {
        ++readsThatSawTheirWrite;
      }
    }
    button->setCaption("stop");
    workerDone = true;
  });
  // The UI thread keeps writing and reading the same controls meanwhile.
  int uiWrites = 0;
  while (!workerDone) {
    button->setTag(uiWrites % 2 == 0 ? gbk("停") : gbk("搜"));
    progress->position();
    list->count();
    ++uiWrites;
    // Lets the updates posted by the worker run while it is still writing, so that both threads
    // are at work on the controls.
    QCoreApplication::processEvents();
  }
  worker.join();
  // How many rounds the loop made depends on timing, so the tag is set once more to give it a
  // known final value.
  button->setTag(gbk("搜"));
  auto* listWidget = widgetOf<QListWidget>("列表框1");
  auto* buttonWidget = widgetOf<QPushButton>("按钮1");
  // Every update the worker posted reaches its widget.
  ASSERT_TRUE(waitUntil([&] {
    return listWidget->count() == kItems && buttonWidget->text() == QStringLiteral("stop");
  }));
  EXPECT_EQ(readsThatSawTheirWrite.load(), kItems);
  EXPECT_EQ(list->count(), kItems);
  EXPECT_EQ(listWidget->item(kItems - 1)->text(), QStringLiteral("item2999"));
  EXPECT_EQ(widgetOf<QProgressBar>("进度条1")->value(), kItems);
  EXPECT_EQ(progress->position(), kItems);
  EXPECT_EQ(button->tag(), gbk("搜"));
}

TEST_F(ToolkitTest, ALaterDirectWriteIsNotOvertakenByAnOlderPostedOne) {
  auto* button = window->get<platform::Button>(gbk("按钮1"));
  // join() dispatches no events, so the worker's caption is in the model while its update is still
  // queued for the widget.
  std::thread([&] { button->setCaption("from worker"); }).join();
  button->setCaption("from ui");  // before the worker's posted update has run
  // Runs the queued update, which must not put "from worker" back over the newer caption.
  QCoreApplication::processEvents();
  EXPECT_EQ(widgetOf<QPushButton>("按钮1")->text(), QStringLiteral("from ui"));
  EXPECT_EQ(button->caption(), "from ui");
}

// Reads the widget and not the model, so it shows what has actually been applied.
std::vector<std::string> itemsOf(const QListWidget* list) {
  std::vector<std::string> items;
  for (int i = 0; i < list->count(); ++i) items.push_back(list->item(i)->text().toStdString());
  return items;
}

// Writes from another thread reach the widgets merged, the latest value of a run of writes to one
// slot and items added one after another in one go, and still end as if each had been applied in
// its order.
TEST_F(ToolkitTest, WritesFromAnotherThreadEndAsIfAppliedOneByOne) {
  auto* progress = window->get<platform::ProgressBar>(gbk("进度条1"));
  auto* list = window->get<platform::ListBox>(gbk("列表框1"));
  auto* label = window->get<platform::Label>(gbk("标签1"));
  auto* edit = window->get<platform::EditBox>(gbk("编辑框1"));
  // The thread ends before any event is dispatched, so all its writes are queued together and can
  // be merged.
  std::thread([&] {
    // The position is shown within the maximum of its time: 50 shows as 10, and stays so.
    progress->setMaximum(10);
    progress->setPosition(50);
    progress->setMaximum(100);
    // A clear between the adds takes away the items before it only.
    for (const char* item : {"a", "b"}) list->addItem(item);
    list->clear();
    for (const char* item : {"c", "d", "e"}) list->addItem(item);
    for (const char* caption : {"x", "y", "z"}) label->setCaption(caption);
    for (const char* text : {"1", "2"}) edit->setText(text);
  }).join();

  auto* bar = widgetOf<QProgressBar>("进度条1");
  auto* listWidget = widgetOf<QListWidget>("列表框1");
  ASSERT_TRUE(waitUntil([&] { return bar->maximum() == 100 && listWidget->count() == 3; }));
  // 50 is cut to 10 while the maximum is 10, and raising the maximum to 100 does not bring it
  // back. Merging the two maximum writes into a single 100 would wrongly show 50.
  EXPECT_EQ(bar->value(), 10);
  EXPECT_EQ(progress->position(), 50);  // the model keeps what was written
  EXPECT_EQ(itemsOf(listWidget), (std::vector<std::string>{"c", "d", "e"}));
  EXPECT_EQ(widgetOf<QLabel>("标签1")->text(), QStringLiteral("z"));
  EXPECT_EQ(widgetOf<QLineEdit>("编辑框1")->text(), QStringLiteral("2"));
}

TEST_F(ToolkitTest, AWriteFromTheUiThreadAppliesAtOnceAfterWhatIsQueued) {
  auto* list = window->get<platform::ListBox>(gbk("列表框1"));
  std::thread([&] {
    list->addItem("from worker 1");
    list->addItem("from worker 2");
  }).join();
  list->addItem("from ui");  // before the posted drain has run
  // Checked without dispatching events: the UI thread's own addItem has to apply the two queued
  // items first, or "from ui" would stand alone or ahead of them.
  EXPECT_EQ(itemsOf(widgetOf<QListWidget>("列表框1")),
            (std::vector<std::string>{"from worker 1", "from worker 2", "from ui"}));
}

}  // namespace
}  // namespace velmora::guitest
