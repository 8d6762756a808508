// The index list 列表框1 and the quick filter under it in the real program: every click or key
// that makes an item the chosen one shows its page, also when the item was selected already; what
// the filter selects or makes current is scrolled into view and marked; typing in the filter
// leaves the page shown where it is.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QtTest/QTest>
#include <algorithm>
#include <string>

#include "control_widget.h"
#include "gui_support.h"
#include "platform/qt/controls/qt_control.h"
#include "program_run.h"
#include "store/page_renderer.h"

namespace velmora::guitest {
namespace {

constexpr int kIndexTab = 1;  // 英文索引

class IndexListGuiTest : public ProgramTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ProgramTest::SetUp());
    ASSERT_NO_FATAL_FAILURE(startProgramShowingIndex());
    ASSERT_NO_FATAL_FAILURE(openTab(kIndexTab));
    ASSERT_TRUE(waitUntil([&] { return index()->isVisible(); }));
  }

  QListWidget* index() { return widgetOf<QListWidget>(world().main.indexList); }
  QLineEdit* filterBox() { return widgetOf<QLineEdit>(world().main.filterEdit); }
  const std::vector<std::string>& history() { return world().globals.pageHistory; }

  QListWidgetItem* item(const char* name) {
    const auto found = index()->findItems(QString::fromUtf8(name), Qt::MatchExactly);
    return found.size() == 1 ? found.front() : nullptr;
  }
  // The item's whole row is seen (a long name may reach past the right edge).
  bool inView(QListWidgetItem* it) {
    const QRect row = index()->visualItemRect(it);
    return row.top() >= 0 && row.bottom() < index()->viewport()->height();
  }
  void typeFilter(const char* text) {
    filterBox()->setFocus();
    QTest::keyClicks(filterBox(), QString::fromUtf8(text));
  }
  void click(QListWidgetItem* it) {
    QTest::mouseClick(index()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      index()->visualItemRect(it).center());
  }
  bool showing(const char* name) {
    return run->waitUntilShowing(QStringLiteral("Declare Function ") + QString::fromUtf8(name) +
                                 QStringLiteral(" Lib"));
  }
};

TEST_F(IndexListGuiTest, AClickOnTheItemTheFilterSelectedShowsItsPageEveryTime) {
  const std::size_t before = history().size();
  typeFilter("anglearc");
  QListWidgetItem* angleArc = item("AngleArc");
  ASSERT_NE(angleArc, nullptr);
  ASSERT_TRUE(waitUntil([&] { return angleArc->isSelected() && inView(angleArc); }));
  EXPECT_EQ(history().size(), before) << "the program's selection shows nothing";

  click(angleArc);
  EXPECT_TRUE(showing("AngleArc"));
  ASSERT_EQ(history().size(), before + 1);
  EXPECT_EQ(history().back(), "AngleArc");

  // The page of another item, then a click on the selected item again shows it again.
  store::ShowPage(world(), "GetDC");
  ASSERT_TRUE(showing("GetDC"));
  click(angleArc);
  EXPECT_TRUE(showing("AngleArc"));
  EXPECT_EQ(history().back(), "AngleArc");
  EXPECT_EQ(history().size(), before + 3);
}

TEST_F(IndexListGuiTest, ArrowKeysAndEnterInTheListShowTheItemTheyChoose) {
  QListWidgetItem* first = index()->item(0);
  QListWidgetItem* second = index()->item(1);
  click(first);
  ASSERT_EQ(history().back(), first->text().toStdString());
  const std::size_t before = history().size();

  QTest::keyClick(index(), Qt::Key_Down);
  EXPECT_EQ(history().size(), before + 1);
  EXPECT_EQ(history().back(), second->text().toStdString());

  // Enter on the item that is already chosen shows it once more.
  QTest::keyClick(index(), Qt::Key_Return);
  EXPECT_EQ(history().size(), before + 2);
  EXPECT_EQ(history().back(), second->text().toStdString());
  EXPECT_TRUE(second->isSelected());
  EXPECT_EQ(world().main.indexList->selectedIndex(), 1);
}

TEST_F(IndexListGuiTest, TheEqualPassScrollsItsItemIntoView) {
  QListWidgetItem* getMessage = item("GetMessage");
  ASSERT_NE(getMessage, nullptr);
  ASSERT_FALSE(inView(getMessage));
  typeFilter("getmessage");
  EXPECT_TRUE(waitUntil([&] { return getMessage->isSelected() && inView(getMessage); }));
}

// The dotted mark of the current item: dark pixels on the top edge of its row.
bool markedAsCurrent(QListWidget* list, QListWidgetItem* it) {
  const QImage picture = list->viewport()->grab().toImage();
  const QRect row = list->visualItemRect(it);
  int dark = 0;
  const int right = std::min(row.right(), picture.width() - 1);
  for (int x = row.left() + 2; x < right - 2; ++x) {
    if (qGray(picture.pixel(x, row.top())) < 128) ++dark;
  }
  return dark > (right - row.left()) / 8;
}

TEST_F(IndexListGuiTest, EnterInTheFilterBringsTheCurrentItemIntoViewMarkedWhileTheFilterHasFocus) {
  // Begins several items and equals none, so that Enter goes on to an item that contains it.
  typeFilter("getwindowt");
  ASSERT_TRUE(waitUntil([&] { return filterBox()->isEnabled() && filterBox()->hasFocus(); }));
  const std::size_t before = history().size();
  QTest::keyClick(filterBox(), Qt::Key_Return);

  QListWidgetItem* current = index()->currentItem();
  ASSERT_NE(current, nullptr);
  EXPECT_TRUE(current->text().contains(QStringLiteral("GetWindow"), Qt::CaseInsensitive));
  EXPECT_TRUE(filterBox()->hasFocus());
  EXPECT_TRUE(waitUntil([&] { return inView(current); }));
  EXPECT_TRUE(waitUntil([&] { return markedAsCurrent(index(), current); }));
  QListWidgetItem* other = index()->item(index()->row(current) == 0 ? 1 : 0);
  index()->scrollToItem(other);
  EXPECT_FALSE(markedAsCurrent(index(), other));
  EXPECT_EQ(history().size(), before) << "making an item current shows nothing";
}

TEST_F(IndexListGuiTest, TypingInTheFilterLeavesThePageShownWhereItIs) {
  store::ShowPage(world(), "CreateWindowEx");
  ASSERT_TRUE(showing("CreateWindowEx"));
  ASSERT_GT(run->runScript(QStringLiteral("document.links.length")).toInt(), 0);
  ASSERT_EQ(run->runScript(QStringLiteral("window.scrollY")).toInt(), 0);

  for (const char* keys : {"g", "e", "t", "w"}) {
    typeFilter(keys);
    ASSERT_TRUE(waitUntil([&] { return filterBox()->isEnabled() && filterBox()->hasFocus(); }))
        << "focus "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                        : "none")
        << " active " << (QApplication::activeWindow() != nullptr) << " enabled "
        << filterBox()->isEnabled();
    EXPECT_EQ(run->runScript(QStringLiteral("window.scrollY")).toInt(), 0) << "after " << keys;
  }
  EXPECT_EQ(filterBox()->text(), QStringLiteral("getw"));
}

}  // namespace
}  // namespace velmora::guitest
