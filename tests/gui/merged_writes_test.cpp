// Writes from another thread reach the widgets merged, the latest value of a run of writes to one
// slot and items added one after another in one go, and still end as if each had been applied in
// its order. A write from the UI thread applies at once, after everything still queued.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QtTest/QTest>
#include <thread>

#include "gui_support.h"
#include "platform/qt/handle_registry.h"
#include "platform/qt/qt_toolkit.h"

namespace velmora::guitest {
namespace {

class MergedWritesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = &static_cast<qt::QtWindow&>(
        toolkit.loadWindow(sampleWindow(), sink, platform::LoadMode::Modeless));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->widget()));
  }
  template <class W>
  W* widgetOf(const char* name) {
    return qobject_cast<W*>(
        qt::HandleRegistry::instance().widget(window->control(gbk(name))->handle()));
  }
  static std::vector<std::string> itemsOf(const QListWidget* list) {
    std::vector<std::string> items;
    for (int i = 0; i < list->count(); ++i) items.push_back(list->item(i)->text().toStdString());
    return items;
  }

  qt::QtToolkit toolkit;
  RecordingSink sink;
  qt::QtWindow* window = nullptr;
};

TEST_F(MergedWritesTest, WritesFromAnotherThreadEndAsIfAppliedOneByOne) {
  auto* progress = window->get<platform::ProgressBar>(gbk("进度条1"));
  auto* list = window->get<platform::ListBox>(gbk("列表框1"));
  auto* label = window->get<platform::Label>(gbk("标签1"));
  auto* edit = window->get<platform::EditBox>(gbk("编辑框1"));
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
  EXPECT_EQ(bar->value(), 10);
  EXPECT_EQ(progress->position(), 50);  // the model keeps what was written
  EXPECT_EQ(itemsOf(listWidget), (std::vector<std::string>{"c", "d", "e"}));
  EXPECT_EQ(widgetOf<QLabel>("标签1")->text(), QStringLiteral("z"));
  EXPECT_EQ(widgetOf<QLineEdit>("编辑框1")->text(), QStringLiteral("2"));
}

TEST_F(MergedWritesTest, AWriteFromTheUiThreadAppliesAtOnceAfterWhatIsQueued) {
  auto* list = window->get<platform::ListBox>(gbk("列表框1"));
  std::thread([&] {
    list->addItem("from worker 1");
    list->addItem("from worker 2");
  }).join();
  list->addItem("from ui");  // before the posted drain has run
  EXPECT_EQ(itemsOf(widgetOf<QListWidget>("列表框1")),
            (std::vector<std::string>{"from worker 1", "from worker 2", "from ui"}));
}

}  // namespace
}  // namespace velmora::guitest
