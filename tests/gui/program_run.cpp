/*
 * Runs the whole program inside the test process and drives it as a user would, through its
 * widgets, its menu and the page in its browser. A test's fixture makes the two folders, builds a
 * run on them, starts it and then waits for a state to be reached instead of assuming it. Widgets
 * are found through the handle registry from the controls in the world. What the page shows comes
 * back through asynchronous callbacks, which the waits turn into plain return values by processing
 * events until the answer or the deadline comes.
 */
#include "program_run.h"

#include <QAction>
#include <QMenu>
#include <QTabBar>
#include <QTimer>
#include <QWebEngineView>
#include <QWindow>
#include <QtTest/QTest>

#include "app/globals_lifecycle.h"
#include "app/search_worker_stop.h"
#include "app/window_loading.h"
#include "control_widget.h"
#include "embedded_documentation.h"
#include "gui_support.h"
#include "platform/qt/toolkit/qt_menu.h"
#include "platform/qt/win32/handle_registry.h"

namespace velmora::guitest {

// The world is built on the platform's interface, so the platform is made first and destroyed
// last.
ProgramRun::ProgramRun(const QString& temporaryFolder, const QString& programFolder)
    : platform_(std::make_unique<qt::QtPlatform>(temporaryFolder, programFolder, cipher_)),
      world_(std::make_unique<app::World>(platform_->platform(),
                                          documentation::EmbeddedDocumentation())) {}

ProgramRun::~ProgramRun() {
  // A search worker still running reads the documentation and writes the controls: it ends
  // before anything of the program goes, as at the program's own end.
  app::StopSearchWorker(*world_);
  // The timer's callback reads the splash and the history in the world, so it goes before either
  // is torn down.
  splashCloser_.reset();
  // The splash may have been closed during the run, so it is destroyed only while it still exists.
  if (world_->splash.window != nullptr && world_->splash.window->exists()) {
    world_->splash.window->destroy();
  }
  if (world_->main.window != nullptr) world_->main.window->destroy();
  world_.reset();
  platform_.reset();
}

void ProgramRun::start() {
  app::InitGlobals(world_->globals);
  app::LoadMainWindow(*world_);
}

bool ProgramRun::waitUntilLoaded(int deadlineMs) {
  // Two history entries mean loaded: the start records the index page twice before any link is
  // followed.
  return waitUntil([this] { return world_->globals.pageHistory.size() >= 2; }, deadlineMs);
}

bool ProgramRun::waitUntilShown(int deadlineMs) {
  return waitUntil(
      [this] { return world_->main.window != nullptr && world_->main.window->visible(); },
      deadlineMs);
}

// Returns at once; the close happens later, from a 5 ms poll that runs while events are processed.
// It waits until the splash is visible and its status label has a caption.
void ProgramRun::closeSplashWhileLoading() {
  splashCloser_ = std::make_unique<QTimer>();
  QObject::connect(splashCloser_.get(), &QTimer::timeout, [this] {
    platform::Window* splash = world_->splash.window;
    if (splash == nullptr || world_->splash.statusLabel->caption().empty()) return;
    QWidget* widget = qt::HandleRegistry::instance().widget(splash->handle());
    if (widget == nullptr || widget->windowHandle() == nullptr || !widget->isVisible()) return;
    splashCloser_->stop();
    // Taken before the close request, which may itself move the program on. One history entry
    // gives true, two give false.
    splashClosedWhileLoading_ = world_->globals.pageHistory.size() < 2;
    widget->windowHandle()->close();  // the window manager's close request
  });
  splashCloser_->start(5);
}

qt::QtBrowser& ProgramRun::browser() {
  return static_cast<qt::QtBrowser&>(*world_->main.browser);
}

QWidget* ProgramRun::pageInput() {
  return browser().front().view()->focusProxy();
}

namespace {
// What an asynchronous answer of the page left behind; shared with the callback, which may come
// after the wait for it has given up.
template <class T>
struct Answer {
  T value;
  bool done = false;
};
}  // namespace

QString ProgramRun::shownText() {
  auto answer = std::make_shared<Answer<QString>>();
  browser().front().page()->toPlainText([answer](const QString& text) {
    answer->value = text;
    answer->done = true;
  });
  // A passed deadline gives an empty string, the same as an empty page.
  return waitUntil([answer] { return answer->done; }) ? answer->value : QString();
}

bool ProgramRun::waitUntilShowing(const QString& text, int deadlineMs) {
  // One request at a time; each answer that lacks the text asks again.
  auto answer = std::make_shared<Answer<QString>>();
  // Kept apart from `done`, which stays true after the first answer and so cannot tell whether a
  // later request is still out.
  auto pending = std::make_shared<bool>(false);
  QWebEnginePage* page = browser().front().page();
  return waitUntil(
      [&] {
        if (answer->done && answer->value.contains(text)) return true;
        if (!*pending) {
          *pending = true;
          page->toPlainText([answer, pending](const QString& shown) {
            answer->value = shown;
            answer->done = true;
            *pending = false;
          });
        }
        return false;
      },
      deadlineMs);
}

QVariant ProgramRun::runScript(const QString& script) {
  auto answer = std::make_shared<Answer<QVariant>>();
  browser().front().page()->runJavaScript(script, [answer](const QVariant& value) {
    answer->value = value;
    answer->done = true;
  });
  // An invalid QVariant means that no answer came in time; toInt() then gives 0 and toMap() an
  // empty map.
  return waitUntil([answer] { return answer->done; }) ? answer->value : QVariant();
}

std::vector<std::string> ProgramRun::indexNames() const {
  std::vector<std::string> names;
  const platform::ListBox& list = *world_->main.indexList;
  for (int i = 0; i < list.count(); ++i) names.push_back(list.itemText(i));
  return names;
}

// Looks at the menu's own actions only, not inside submenus, and needs the exact caption; null
// when none has it.
QAction* ProgramRun::menuAction(const QString& caption) {
  auto* menu = static_cast<qt::QtMenu*>(world_->main.operationsMenu);
  for (QAction* action : menu->menu()->actions()) {
    if (action->text() == caption) return action;
  }
  return nullptr;
}

void ProgramTest::openTab(int tab) {
  auto* bar = widgetOf<QWidget>(world().main.tabs)->findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr);
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
  ASSERT_TRUE(waitUntil([&] { return bar->currentIndex() == tab; }));
}

// Each command looks up its button or action when called, so it acts on the run of that moment and
// needs a started program.
std::vector<std::function<void()>> ProgramTest::hideCommands() {
  return {[this] {
            QTest::mouseClick(
                qt::HandleRegistry::instance().widget(world().main.hideButton->handle()),
                Qt::LeftButton);
          },
          [this] { run->menuAction(QStringLiteral("隐藏"))->trigger(); }};
}

void ProgramTest::SetUp() {
  ASSERT_TRUE(temporary.isValid());
  ASSERT_TRUE(program.isValid());
}

void ProgramTest::startProgram() {
  // The old run goes first: assigning directly would build the new one while the old still used
  // the same two folders.
  run.reset();
  run = std::make_unique<ProgramRun>(temporary.path(), program.path());
  run->start();
}

void ProgramTest::startProgramShowingIndex() {
  startProgram();
  ASSERT_TRUE(run->waitUntilShown());
  ASSERT_TRUE(run->waitUntilShowing(QStringLiteral("Windows API 函数分类索引")));
  // The page's input widget is asked for only once the page shows, and must be exposed before
  // tests send it mouse clicks.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(run->pageInput()));
}

}  // namespace velmora::guitest
