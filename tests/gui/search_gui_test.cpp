// The searches in the real program, driven through the real widgets: the quick filter under the
// index list, the description search on its worker thread with its stop request, and the
// occurrence search that shows one page per press.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QtTest/QTest>
#include <string>
#include <vector>

#include "control_widget.h"
#include "gui_support.h"
#include "platform/qt/controls/qt_balloon_tip.h"
#include "platform/qt/controls/qt_control.h"
#include "program_run.h"
#include "store/documentation.h"
#include "store/page_marks.h"
#include "text/text.h"

namespace velmora::guitest {
namespace {

constexpr int kSearchTab = 2;  // 中文搜索

class SearchGuiTest : public ProgramTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ProgramTest::SetUp());
    ASSERT_NO_FATAL_FAILURE(startProgramShowingIndex());
  }

  app::MainWindowControls& main() { return world().main; }
  QLineEdit* filterBox() { return widgetOf<QLineEdit>(main().filterEdit); }
  QLineEdit* keywordBox() { return widgetOf<QLineEdit>(main().keywordEdit); }
  QPushButton* searchButton() { return widgetOf<QPushButton>(main().searchButton); }
  QComboBox* modes() { return widgetOf<QComboBox>(main().modeCombo); }
  QListWidget* index() { return widgetOf<QListWidget>(main().indexList); }
  QListWidget* results() { return widgetOf<QListWidget>(main().resultList); }
  qt::BalloonPopup& balloon() {
    return static_cast<qt::QtBalloonTip*>(main().balloonTip)->popupWidget();
  }

  // A click on the tab's title in the tab bar, as the user changes tabs.
  void openTab(int tab) {
    ASSERT_NO_FATAL_FAILURE(ProgramTest::openTab(tab));
    ASSERT_TRUE(waitUntil([&] { return results()->isVisible() == (tab == kSearchTab); }));
  }

  // The mode picked with the keyboard in 组合框1: Home for the first, End for the last.
  void chooseMode(Qt::Key key, const char* caption) {
    modes()->setFocus();
    QTest::keyClick(modes(), key);
    ASSERT_EQ(modes()->currentText(), QString::fromUtf8(caption));
  }

  void typeKeyword(const char* keyword) {
    QLineEdit* box = keywordBox();
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    // The word arrives as an input method commits it, the way Chinese is typed.
    const QString word = QString::fromUtf8(keyword);
    QInputMethodEvent commit;
    commit.setCommitString(word);
    QCoreApplication::sendEvent(box, &commit);
    ASSERT_EQ(main().keywordEdit->text(), gbk(keyword));
  }

  void pressSearch() {
    QTest::mouseClick(searchButton(), Qt::LeftButton, Qt::NoModifier,
                      searchButton()->rect().center());
  }

  // A mouse click on the item `name` of `list`, scrolled into view first.
  void clickItem(QListWidget* list, const std::string& name) {
    const QList<QListWidgetItem*> found =
        list->findItems(QString::fromUtf8(name.c_str()), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name;
    list->scrollToItem(found.front());
    const QPoint at = list->visualItemRect(found.front()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  }

  static std::vector<std::string> itemsOf(const QListWidget* list) {
    std::vector<std::string> items;
    for (int i = 0; i < list->count(); ++i) items.push_back(list->item(i)->text().toStdString());
    return items;
  }

  static std::vector<std::string> selectedOf(const QListWidget* list) {
    std::vector<std::string> items;
    for (int i = 0; i < list->count(); ++i) {
      if (list->item(i)->isSelected()) items.push_back(list->item(i)->text().toStdString());
    }
    return items;
  }

  // Waits until the balloon shows the search report whose body holds `body`.
  bool waitForReport(const QString& body) {
    return waitUntil([&] {
      return balloon().isVisible() && balloon().title() == QStringLiteral("搜寻结果") &&
             balloon().body().contains(body);
    });
  }

  bool waitUntilIdle() {
    return waitUntil([&] {
      return !world().searchWorkerRunning.load() && searchButton()->text() == QStringLiteral("搜");
    });
  }

  QByteArray shownPageFile() {
    QFile file(temporary.filePath(
        QString::fromLatin1(store::kTempPageFileName.data(), store::kTempPageFileName.size())));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

TEST_F(SearchGuiTest, FilterSelectsTheNameTypedAndAChosenNameShowsItsPage) {
  openTab(1);
  QTest::keyClicks(filterBox(), QStringLiteral("findwindow"));

  EXPECT_TRUE(waitForReport(QStringLiteral("FindWindow")));
  EXPECT_EQ(balloon().body().trimmed(), QStringLiteral("FindWindow"));
  EXPECT_EQ(selectedOf(index()), std::vector<std::string>{"FindWindow"});
  EXPECT_TRUE(filterBox()->isEnabled());

  clickItem(index(), "GetCursorPos");
  EXPECT_TRUE(run->waitUntilShowing(QStringLiteral("Declare Function GetCursorPos Lib")));
  EXPECT_EQ(selectedOf(index()), std::vector<std::string>{"GetCursorPos"});
  EXPECT_EQ(world().globals.pageHistory.back(), "GetCursorPos");
}

TEST_F(SearchGuiTest, DescriptionSearchListsTheHitsAndAChosenHitShowsItsPageMarked) {
  openTab(kSearchTab);
  chooseMode(Qt::Key_Home, "函数说明检索");
  typeKeyword("打印机");

  pressSearch();
  // The worker's own writes reach the button only through the event loop, not yet run.
  EXPECT_EQ(searchButton()->text(), QStringLiteral("冲断"));
  EXPECT_FALSE(keywordBox()->isEnabled());

  // The hits are the index's pages whose description, before the parameter table's cell, holds
  // the keyword; worked out here with the plain lookup, in index order.
  const std::string keyword = gbk("打印机");
  std::vector<std::string> expected;
  for (const std::string& name : run->indexNames()) {
    const std::vector<std::string> parts =
        text::Split(store::FindPageTextByLiteralScan(world().globals.documentationText, name),
                    gbk(">参数表</td>"));
    if (parts.size() == 2 && text::Contains(parts[0], keyword)) expected.push_back(name);
  }
  ASSERT_GE(expected.size(), 2u);
  const std::string chosen = expected.front();  // the first found always heads the report
  ASSERT_TRUE(waitUntilIdle());
  EXPECT_TRUE(waitUntil([&] { return itemsOf(results()) == expected; }))
      << results()->count() << " results, " << expected.size() << " expected";
  EXPECT_TRUE(waitUntil([&] { return keywordBox()->isEnabled(); }));
  EXPECT_TRUE(waitForReport(QString::fromStdString(chosen)));

  clickItem(results(), chosen);
  EXPECT_TRUE(run->waitUntilShowing(QStringLiteral("Declare Function ") %
                                    QString::fromStdString(chosen) % QStringLiteral(" Lib")));
  EXPECT_TRUE(run->waitUntilShowing(QStringLiteral("查找的内容已被标注如此颜色。")));
  const std::string mark =
      std::string(store::kKeywordMarkOpen) + keyword + std::string(store::kKeywordMarkClose);
  EXPECT_TRUE(shownPageFile().contains(QByteArray::fromStdString(mark)));
  EXPECT_EQ(world().globals.pageHistory.back(), chosen);
}

TEST_F(SearchGuiTest, SecondPressStopsARunningDescriptionSearch) {
  openTab(kSearchTab);
  chooseMode(Qt::Key_Home, "函数说明检索");
  // Every declaration stands before the parameter table, so nearly every page is a hit.
  typeKeyword("Lib");

  // The whole search takes a few dozen milliseconds: should the machine stall the UI thread
  // between the two presses for longer than that, the search ends first and we try again.
  bool stopRequested = false;
  for (int attempt = 0; attempt < 5 && !stopRequested; ++attempt) {
    pressSearch();
    ASSERT_EQ(searchButton()->text(), QStringLiteral("冲断"));
    if (!world().searchWorkerRunning.load()) {
      ASSERT_TRUE(waitUntilIdle());
      continue;
    }
    pressSearch();
    EXPECT_EQ(searchButton()->text(), QStringLiteral("搜"));
    stopRequested = true;
  }
  ASSERT_TRUE(stopRequested) << "every search ended before its stop request";

  ASSERT_TRUE(waitUntilIdle());
  EXPECT_TRUE(waitForReport(QStringLiteral("用户冲断")));
  EXPECT_TRUE(waitUntil([&] { return keywordBox()->isEnabled(); }));
  EXPECT_EQ(main().searchButton->tag(), gbk("搜"));
  EXPECT_LT(results()->count(), main().indexList->count());
}

TEST_F(SearchGuiTest, EachOccurrencePressShowsTheNextPageHoldingTheKeyword) {
  openTab(kSearchTab);
  chooseMode(Qt::Key_End, "快部符合检索");
  typeKeyword("钩子");

  std::vector<std::string> shown;
  QString previous;  // the text the browser showed before the press
  for (int press = 0; press < 2; ++press) {
    pressSearch();
    ASSERT_TRUE(waitUntil([&] { return results()->count() == 1; }));
    const std::string name = results()->item(0)->text().toStdString();
    EXPECT_TRUE(waitUntil([&] { return world().globals.pageHistory.back() == name; })) << name;
    QString text;
    EXPECT_TRUE(waitUntil([&] {
      text = run->shownText();
      return text.contains(QStringLiteral("钩子")) && text != previous;
    })) << name;
    previous = text;
    EXPECT_TRUE(shownPageFile().contains(
        QByteArray::fromStdString(std::string(store::kKeywordMarkOpen) + gbk("钩子"))))
        << name;
    EXPECT_EQ(searchButton()->text(), QStringLiteral("搜"));
    EXPECT_TRUE(keywordBox()->isEnabled());
    shown.push_back(name);
  }
  EXPECT_NE(shown[0], shown[1]);
}

}  // namespace
}  // namespace velmora::guitest
