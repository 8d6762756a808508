// The browser control: addresses in Windows form, navigation and page-loaded events, link
// clicks turned into addresses, reload, and the nesting down to the page's input widget.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include "gui_support.h"
#include "platform/qt/browser/qt_browser.h"
#include "platform/qt/system/gbk.h"
#include "platform/qt/system/paths.h"
#include "platform/qt/toolkit/qt_toolkit.h"
#include "platform/qt/win32/handle_registry.h"
#include "platform/qt/win32/qt_win32.h"

namespace velmora::guitest {
namespace {

using platform::EventKind;

// The smallest design the tests need: one window with a single browser control in it.
platform::WindowSpec browserWindow() {
  platform::WindowSpec design;
  design.name = "Browse";
  design.place = {30, 30, 600, 500};
  design.title = "Browse";
  platform::ControlSpec browser;
  browser.kind = platform::ControlKind::Browser;
  // The name is given as GBK bytes, and SetUp must look the control up with the same bytes; the
  // UTF-8 spelling would not match.
  browser.name = gbk("超文本浏览框1");
  browser.place = {10, 10, 560, 440};
  design.controls.push_back(browser);
  return design;
}

// Each test gets its own temporary folder, toolkit and window, so page files and recorded events
// do not carry over from one test to the next.
class BrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    window = &static_cast<qt::QtWindow&>(
        toolkit.loadWindow(browserWindow(), sink, platform::LoadMode::Modeless));
    browser = static_cast<qt::QtBrowser*>(window->control(gbk("超文本浏览框1")));
    // The tests send real mouse input and load pages, so the window has to be on screen before
    // they start.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->widget()));
  }
  // The slash is added before the conversion, so callers can append a file name directly.
  std::string windowsFolder() const { return qt::windowsPath(folder.path() + QLatin1Char('/')); }
  void writePage(const QString& body) {
    QFile file(folder.filePath(QStringLiteral("Tem.htm")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QString html = QStringLiteral(
                             "<html><head><meta http-equiv=\"Content-Type\" "
                             "content=\"text/html; charset=gb2312\"></head><body>") %
                         body % QStringLiteral("</body></html>");
    // The bytes must agree with the charset declared in the page. GBK is a superset of GB2312, so
    // Chinese text written this way decodes correctly.
    const std::string bytes = qt::toGbk(html);
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  void showPage(const QString& body) {
    writePage(body);
    // The count is taken before navigating and the wait is for anything above it. A test can
    // therefore show several pages in turn, and an event raised during setAddress() is not missed.
    const int loaded = sink.count(EventKind::PageLoaded);
    browser->setAddress(windowsFolder() + "Tem.htm");
    ASSERT_TRUE(waitUntil([&] { return sink.count(EventKind::PageLoaded) > loaded; }));
  }
  // runJavaScript() answers later through its callback, so this waits until the callback has
  // stored the value, making the call synchronous for the tests. The result is converted to a
  // string whatever its type.
  QString runScript(const QString& script) {
    QString result;
    bool done = false;
    browser->front().page()->runJavaScript(script, [&](const QVariant& value) {
      result = value.toString();
      done = true;
    });
    EXPECT_TRUE(waitUntil([&] { return done; }));
    return result;
  }

  QTemporaryDir folder;
  qt::QtToolkit toolkit;
  qt::QtWin32 win32;
  RecordingSink sink;
  qt::QtWindow* window = nullptr;
  qt::QtBrowser* browser = nullptr;
};

TEST_F(BrowserTest, SettingTheAddressNavigatesAndLoadsTheFile) {
  const std::string address = windowsFolder() + "Tem.htm";
  std::string addressAtNavigate;
  sink.handler = [&](platform::Window&, const platform::Event& e) {
    // Reads the address while the event is being handled, which proves that it is already set when
    // Navigate is raised and not only once the page has loaded.
    if (e.kind == EventKind::Navigate) addressAtNavigate = browser->address();
    return 0;
  };
  showPage(QString::fromUtf8("<p id=t>说明</p>"));
  EXPECT_EQ(browser->address(), address);
  EXPECT_EQ(addressAtNavigate, address);
  EXPECT_EQ(sink.count(EventKind::Navigate), 1);
  EXPECT_EQ(sink.count(EventKind::PageLoaded), 1);
  // The page's own charset decodes it.
  EXPECT_EQ(runScript(QStringLiteral("document.getElementById('t').textContent")),
            QString::fromUtf8("说明"));
}

TEST_F(BrowserTest, ReloadShowsTheFileAsItIsNow) {
  showPage(QStringLiteral("<p id=t>first</p>"));
  writePage(QStringLiteral("<p id=t>second</p>"));
  browser->reload(4);
  // showPage() accounted for the first page-loaded event, so the second can only come from the
  // reload.
  ASSERT_TRUE(waitUntil([&] { return sink.count(EventKind::PageLoaded) == 2; }));
  EXPECT_EQ(runScript(QStringLiteral("document.getElementById('t').textContent")),
            QStringLiteral("second"));
}

TEST_F(BrowserTest, AClickedLinkBecomesTheAddressAsWrittenAndIsNotLoaded) {
  struct Case {
    const char* href;
  };
  // The hrefs cover a plain name, one with markup inside it, one with Chinese characters, and one
  // with a space and a query. A browser would normally percent-encode several of these characters.
  const Case cases[] = {
      {"ctr_msg1.htm"},
      {"ctr_<B style='color:black;background-color:#ffff66'>msg1</b>.htm"},
      {"后退.htm"},
      {"a b.htm?x=1"},
  };
  for (const Case& c : cases) {
    // Escaping keeps the angle brackets from disturbing the markup around them; the HTML parser
    // turns them back, so the link carries the original text.
    const QString href = QString::fromUtf8(c.href).toHtmlEscaped();
    showPage(QStringLiteral("<a id=l href=\"") % href % QStringLiteral("\">go</a>"));
    // Showing the page raised its own Navigate and PageLoaded, which would spoil the counts below.
    sink.events.clear();
    runScript(QStringLiteral("document.getElementById('l').click(); 1"));
    ASSERT_TRUE(waitUntil([&] { return sink.count(EventKind::Navigate) == 1; })) << c.href;
    // For the last case the address must end in "a b.htm?x=1", with the space not turned into %20
    // and the query kept.
    EXPECT_EQ(browser->address(), windowsFolder() + gbk(c.href));
    // The refused load leaves the page where it was and raises no page-loaded event.
    EXPECT_TRUE(browser->front().page()->url().path().endsWith(QStringLiteral("/Tem.htm")));
    EXPECT_EQ(sink.count(EventKind::PageLoaded), 0);
  }
}

TEST_F(BrowserTest, AFragmentLinkJustScrolls) {
  showPage(QStringLiteral("<a id=l href=\"#top\">top</a><a name=top></a>"));
  // Clears the events from showing the page, so a Navigate counted below could only come from the
  // click.
  sink.events.clear();
  runScript(QStringLiteral("document.getElementById('l').click(); 1"));
  // Give WebEngine a round trip to report anything it would.
  runScript(QStringLiteral("1"));
  EXPECT_EQ(sink.count(EventKind::Navigate), 0);
  EXPECT_EQ(browser->address(), windowsFolder() + "Tem.htm");
}

TEST_F(BrowserTest, ThreeFirstChildrenDownIsTheWidgetThatGetsThePageMouseInput) {
  showPage(QStringLiteral("<p>page</p>"));
  // A childAfter of 0 asks for the first child, so each call goes one level deeper into the
  // nesting.
  const platform::Handle first = win32.FindWindowExA(browser->handle(), 0, nullptr, nullptr);
  const platform::Handle second = win32.FindWindowExA(first, 0, nullptr, nullptr);
  const platform::Handle third = win32.FindWindowExA(second, 0, nullptr, nullptr);
  ASSERT_NE(third, 0u);
  QWidget* input = qt::HandleRegistry::instance().widget(third);
  // The view's focus proxy is the inner widget that WebEngine uses for input, so a hook on the
  // view itself would not see the page's clicks.
  EXPECT_EQ(input, browser->front().view()->focusProxy());

  int calls = 0;
  auto hook = [&](platform::Handle, std::uint32_t, std::intptr_t, std::intptr_t) {
    ++calls;
    return 0;
  };
  win32.hookRightButtonRelease(third, hook);
  // Hooked twice on purpose: the release below must still count 1, not 2, so a repeated hook may
  // not stack.
  win32.hookRightButtonRelease(third, hook);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(input->window()));
  pressAt(input, Qt::RightButton, QPoint(20, 20));
  // The press alone must not run the hook; only the release does.
  EXPECT_EQ(calls, 0);
  releaseAt(input, Qt::RightButton, QPoint(20, 20));
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace velmora::guitest
