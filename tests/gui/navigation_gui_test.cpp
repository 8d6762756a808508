// Navigation between pages in the real program and the real browser: a link inside the shown page
// clicked with the mouse shows the linked page and records it; the page's own 后退 link and the
// item 后退 of the menu 操作 step back through the history without recording.
#include <gtest/gtest.h>

#include <QAction>
#include <QUrl>
#include <QVariantMap>
#include <QtTest/QTest>
#include <string>
#include <vector>

#include "gui_support.h"
#include "platform/qt/system/paths.h"
#include "program_run.h"

namespace velmora::guitest {
namespace {

// A text of each page that no page before it in the walk shows.
constexpr const char* kCategoryPageText = "这一类函数用来创建和销毁窗口与控件";
constexpr const char* kFindWindowPageText = "Declare Function FindWindow Lib";
constexpr const char* kFindWindowExPageText = "Declare Function FindWindowEx Lib";

using History = std::vector<std::string>;

class NavigationGuiTest : public ProgramTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ProgramTest::SetUp());
    ASSERT_NO_FATAL_FAILURE(startProgramShowingIndex());
  }

  // Where the page shows the first link whose text is `text`, in the page input's coordinates,
  // scrolled into view first; a null point when the page has no such link.
  QPoint linkPosition(const QString& text) {
    const QVariantMap box =
        run->runScript(
               QStringLiteral("(function(text) {"
                              "  const link = Array.from(document.querySelectorAll('a'))"
                              "                    .find(a => a.textContent.trim() === text);"
                              "  if (!link) return null;"
                              "  link.scrollIntoView({block: 'center'});"
                              "  const r = link.getBoundingClientRect();"
                              "  return {x: r.left + r.width / 2, y: r.top + r.height / 2,"
                              "          width: r.width, height: r.height};"
                              "})('") %
               text % QStringLiteral("')"))
            .toMap();
    if (box.isEmpty() || box.value(QStringLiteral("width")).toDouble() <= 0) return {};
    return QPoint(qRound(box.value(QStringLiteral("x")).toDouble()),
                  qRound(box.value(QStringLiteral("y")).toDouble()));
  }

  // A real mouse click on the page's link; the page then handles it as a link click.
  void clickLink(const char* text) {
    const QPoint at = linkPosition(QString::fromUtf8(text));
    ASSERT_FALSE(at.isNull()) << "the page has no link " << text;
    QWidget* input = run->pageInput();
    QTest::mouseMove(input, at);
    QTest::mouseClick(input, Qt::LeftButton, Qt::NoModifier, at);
  }

  // Waits until the history is `expected` with the position at `position` and the browser shows
  // the page with `pageText`, from the page file.
  void expectShownAndHistory(const char* pageText, const History& expected, int position) {
    app::Globals& globals = run->world().globals;
    EXPECT_TRUE(waitUntil([&] {
      return globals.pageHistory == expected && globals.historyPosition == position;
    })) << "history position "
        << globals.historyPosition << " of " << globals.pageHistory.size();
    EXPECT_TRUE(run->waitUntilShowing(QString::fromUtf8(pageText))) << pageText;
    EXPECT_EQ(run->browser().front().page()->url(),
              QUrl::fromLocalFile(temporary.filePath(QStringLiteral("Tem.htm"))));
    EXPECT_EQ(run->world().main.browser->address(),
              qt::windowsPath(temporary.filePath(QStringLiteral("Tem.htm"))));
  }
};

TEST_F(NavigationGuiTest, ClickedLinksShowAndRecordTheirPagesAndBackStepsRecordNothing) {
  const History walked{"apiindex", "apiindex", "ctr_msg1", "FindWindow", "FindWindowEx"};

  // The index page's link to a category, then the category's link to a function.
  clickLink("控件与消息函数");
  expectShownAndHistory(kCategoryPageText, {"apiindex", "apiindex", "ctr_msg1"}, 3);
  clickLink("FindWindow");
  expectShownAndHistory(kFindWindowPageText, {"apiindex", "apiindex", "ctr_msg1", "FindWindow"}, 4);
  // On the page of FindWindow the target of this link carries the mark of that name.
  clickLink("FindWindowEx");
  expectShownAndHistory(kFindWindowExPageText, walked, 5);

  // The page's own back link, then 后退 in the menu 操作: one step back each, nothing recorded.
  clickLink("后退");
  expectShownAndHistory(kFindWindowPageText, walked, 4);
  QAction* back = run->menuAction(QStringLiteral("后退"));
  ASSERT_NE(back, nullptr);
  back->trigger();
  expectShownAndHistory(kCategoryPageText, walked, 3);
}

}  // namespace
}  // namespace velmora::guitest
