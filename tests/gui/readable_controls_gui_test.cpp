// The controls of the two windows read as on Windows, in the real program: 组合框1's closed field
// is as high as its font needs and drops its list below itself, the splash status line shows both
// of its lines whole, and a category link under the mouse pointer is drawn as the list's hover
// rule says. Pictures of the 中文搜索 tab and of the splash are kept in the artifacts folder. On a
// display of its own: the pointer is moved for real.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTabBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>
#include <QtTest/QTest>

#include "control_widget.h"
#include "gui_support.h"
#include "platform/qt/browser/qt_browser.h"
#include "platform/qt/controls/qt_control.h"
#include "platform/qt/controls/qt_label.h"
#include "platform/qt/win32/handle_registry.h"
#include "program_run.h"
#include "window_picture.h"

namespace velmora::guitest {
namespace {

constexpr int kSearchTab = 2;  // 中文搜索

void savePicture(const QImage& picture, const char* name) {
  ASSERT_FALSE(picture.isNull());
  ASSERT_TRUE(QDir().mkpath(artifactsFolder()));
  const QString file = artifactsFolder() + QLatin1Char('/') + QString::fromLatin1(name);
  EXPECT_TRUE(picture.save(file, "PNG")) << file.toStdString();
}

class ReadableControlsGuiTest : public ProgramTest {
 protected:
  QWidget* mainWidget() {
    return qt::HandleRegistry::instance().widget(world().main.window->handle());
  }
};

TEST_F(ReadableControlsGuiTest, TheModeBoxIsAsHighAsItsFontAndDropsItsListBelowItself) {
  ASSERT_NO_FATAL_FAILURE(startProgramShowingIndex());
  ASSERT_NO_FATAL_FAILURE(openTab(kSearchTab));
  auto* modes = widgetOf<QComboBox>(world().main.modeCombo);
  ASSERT_TRUE(waitUntil([&] { return modes->isVisible(); }));

  EXPECT_EQ(world().main.modeCombo->height(), 11) << "the form keeps its design";
  EXPECT_EQ(modes->height(), modes->sizeHint().height());
  EXPECT_GE(modes->height(), modes->fontMetrics().height() + 4) << "the mode text is whole";
  EXPECT_LE(modes->height(), 26);
  for (QObject* child : modes->parentWidget()->children()) {
    auto* sibling = qobject_cast<QWidget*>(child);
    if (sibling == nullptr || sibling == modes || !sibling->isVisible()) continue;
    EXPECT_FALSE(sibling->geometry().intersects(modes->geometry()))
        << sibling->metaObject()->className() << " overlaps it";
  }

  QWidget* window = mainWidget();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  // The page is painted a moment after it has loaded.
  QWidget* page = run->browser().front().view();
  const QRect pageArea(page->mapTo(window, QPoint(0, 0)), page->size());
  QImage picture;
  EXPECT_TRUE(waitUntil([&] {
    picture = grabWindowWithPages(window);
    return inkShare(picture.copy(pageArea)) > 0.005;
  }));
  savePicture(picture, "main_window_search_tab.png");

  modes->showPopup();
  QWidget* popup = modes->view()->window();
  ASSERT_TRUE(waitUntil([&] { return popup->isVisible(); }));
  const QPoint boxBottom = modes->mapToGlobal(QPoint(0, modes->height()));
  EXPECT_GE(popup->geometry().top(), boxBottom.y() - 1) << "the list opens below the box";
  modes->hidePopup();
}

TEST_F(ReadableControlsGuiTest, TheSplashStatusLineShowsBothItsLinesWhole) {
  startProgram();
  // The picture is taken inside the loading, whose pauses dispatch the window events.
  QImage picture;
  QTimer taker;
  QObject::connect(&taker, &QTimer::timeout, [&] {
    const std::string caption = world().splash.statusLabel->caption();
    QWidget* splash = qt::HandleRegistry::instance().widget(world().splash.window->handle());
    if (caption.find("\r\n") == std::string::npos || splash == nullptr || !splash->isVisible() ||
        caption.size() < 24) {
      return;
    }
    taker.stop();
    picture = splash->grab().toImage();
  });
  taker.start(20);
  ASSERT_TRUE(run->waitUntilLoaded());
  taker.stop();
  savePicture(picture, "splash_status_two_lines.png");

  auto* status = widgetOf<QLabel>(world().splash.statusLabel);
  const QRect room = status->contentsRect();
  ASSERT_EQ(room.height(), 28);
  const QString twoLines = QStringLiteral("正载入[12%]\nGetMessage_gjpqy");
  const QFont font = qt::QtLabel::captionFont(status->font(), room, status->alignment(), twoLines);
  EXPECT_LE(QFontMetrics(font)
                .boundingRect(room, static_cast<int>(status->alignment()), twoLines)
                .height(),
            28);
  EXPECT_GE(QFontInfo(font).pixelSize(), 8);
  // One size up would cut the second line.
  QFont larger = font;
  larger.setPixelSize(QFontInfo(font).pixelSize() + 1);
  if (QFontInfo(larger).pixelSize() <= QFontInfo(status->font()).pixelSize()) {
    EXPECT_GT(QFontMetrics(larger)
                  .boundingRect(room, static_cast<int>(status->alignment()), twoLines)
                  .height(),
              28);
  }
}

// Where the link with this text begins in the category list's document.
int linkPosition(QTextDocument* document, const QString& text) {
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      if (it.fragment().text() == text && it.fragment().charFormat().isAnchor()) {
        return it.fragment().position();
      }
    }
  }
  return -1;
}

QTextCharFormat formatAt(QTextDocument* document, int position) {
  QTextCursor cursor(document);
  cursor.setPosition(position + 1);
  return cursor.charFormat();
}

TEST_F(ReadableControlsGuiTest, ACategoryLinkUnderThePointerIsBlueAndUnderlined) {
  ASSERT_NO_FATAL_FAILURE(startProgramShowingIndex());
  auto* list = widgetOf<QTextBrowser>(world().main.categoryBox);
  ASSERT_TRUE(waitUntil([&] { return list->isVisible(); }));
  QTextDocument* document = list->document();
  const int network = linkPosition(document, QStringLiteral("网络函数"));
  ASSERT_GE(network, 0);
  const QColor red(Qt::red);
  const QColor blue(Qt::blue);
  ASSERT_EQ(formatAt(document, network).foreground().color(), red);
  ASSERT_FALSE(formatAt(document, network).fontUnderline());

  QTextCursor at(document);
  at.setPosition(network + 1);
  const QPoint overLink = list->cursorRect(at).center();
  // The pointer itself moves there, as the user moves it.
  QTest::mouseMove(list->viewport(), overLink);
  EXPECT_TRUE(waitUntil([&] {
    const QTextCharFormat shown = formatAt(document, network);
    return shown.foreground().color() == blue && shown.fontUnderline();
  }));
  EXPECT_TRUE(formatAt(document, network).isAnchor()) << "still a link";

  // Off the link again: as before.
  QTest::mouseMove(list->viewport(),
                   QPoint(list->viewport()->width() - 2, list->viewport()->height() - 2));
  EXPECT_TRUE(waitUntil([&] {
    const QTextCharFormat shown = formatAt(document, network);
    return shown.foreground().color() == red && !shown.fontUnderline();
  }));
}

}  // namespace
}  // namespace velmora::guitest
