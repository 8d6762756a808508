/*
 * Gives the GUI tests their common tools: GBK text, a sink that records window events, waiting
 * with a deadline, mouse input and a sample window. Waiting keeps Qt's events running, so events
 * can reach the sink meanwhile. prepareGuiProcess has to be called before the application object
 * is made, since Qt chooses its platform from the environment then.
 */
#include "gui_support.h"

#include <QWidget>
#include <QWindow>
#include <QtTest/QTest>

#include "platform/qt/qt_platform.h"
#include "platform/qt/system/gbk.h"

namespace velmora::guitest {

std::string gbk(const char* utf8) {
  return qt::toGbk(QString::fromUtf8(utf8));
}

int RecordingSink::onEvent(platform::Window& window, const platform::Event& event) {
  // Recorded before the handler runs, so a handler that looks at events finds the current one
  // last. Without a handler the answer is 0.
  events.push_back(event);
  return handler ? handler(window, event) : 0;
}

// An empty source counts the kind whatever control it came from.
int RecordingSink::count(platform::EventKind kind, const std::string& source) const {
  int n = 0;
  for (const auto& e : events) {
    if (e.kind == kind && (source.empty() || e.source == source)) ++n;
  }
  return n;
}

bool waitUntil(const std::function<bool()>& done, int deadlineMs) {
  return QTest::qWaitFor(done, deadlineMs);
}

namespace {
// The input goes to the top-level window, so the point must be in its coordinates: (5, 5) in a
// widget at (240, 300) becomes (245, 305).
QPoint inWindow(QWidget* widget, QPoint at) {
  return widget->mapTo(widget->window(), at);
}
}  // namespace

void pressAt(QWidget* widget, Qt::MouseButton button, QPoint at) {
  // Sent to the native window rather than the widget, so Qt itself finds the receiver under the
  // point, as for a real mouse. The window must have been created already, or windowHandle is
  // null.
  QTest::mousePress(widget->window()->windowHandle(), button, {}, inWindow(widget, at));
}

void releaseAt(QWidget* widget, Qt::MouseButton button, QPoint at) {
  QTest::mouseRelease(widget->window()->windowHandle(), button, {}, inWindow(widget, at));
}

void prepareGuiProcess(const QString& runtimeFolder) {
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  qputenv("XDG_RUNTIME_DIR", runtimeFolder.toUtf8());
  qt::prepareBeforeApplication();
}

platform::WindowSpec sampleWindow() {
  using platform::ControlKind;
  platform::WindowSpec design;
  design.name = "Sample";
  design.place = {40, 40, 500, 400};
  design.title = gbk("样例");
  design.visibleWhenLoaded = true;
  auto add = [&](ControlKind kind, const char* name, platform::Rect place, int tab = -1) {
    platform::ControlSpec c;
    c.kind = kind;
    c.name = gbk(name);
    c.place = place;
    c.tab = tab;
    design.controls.push_back(c);
    // Points into the vector, whose elements may move at the next push_back, so each result is
    // used up before add is called again.
    return &design.controls.back();
  };
  add(ControlKind::TabControl, "选择夹1", {8, 8, 208, 300})->items = {gbk("甲"), gbk("乙")};
  platform::ControlSpec* text = add(ControlKind::HyperTextBox, "超文本1", {8, 29, 176, 200}, 0);
  text->html =
      gbk("<td width=\"100%\"><b><a event=\"apiindex\">［类 别］</a></b></td><tr>\r\n"
          "<td width=\"50%\"><a event=\"api_net1\">网络函数</a></td>"
          "<td width=\"50%\">共14个函数</td>");
  text->styleSheet = gbk("a:link { color: red; text-decoration: none }");
  platform::ControlSpec* list = add(ControlKind::ListBox, "列表框1", {8, 29, 190, 200}, 1);
  list->multiSelect = true;
  list->handPointer = true;
  add(ControlKind::EditBox, "编辑框1", {8, 240, 120, 20}, 1);
  platform::ControlSpec* button = add(ControlKind::Button, "按钮1", {240, 300, 80, 30});
  button->caption = gbk("搜");
  button->tag = gbk("搜");
  add(ControlKind::ProgressBar, "进度条1", {8, 340, 400, 17});
  add(ControlKind::BalloonTip, "气球1", {240, 60, 32, 24});
  platform::ControlSpec* combo = add(ControlKind::ComboBox, "组合框1", {240, 200, 100, 20});
  combo->items = {gbk("一"), gbk("二")};
  add(ControlKind::Label, "标签1", {240, 240, 100, 16})->caption = gbk("关键字:");
  add(ControlKind::Timer, "时钟1", {0, 0, 32, 32});
  platform::MenuSpec menu;
  menu.caption = gbk("操作");
  menu.items = {{gbk("复制源代码"), false}, {"", true}, {gbk("退出"), false}};
  design.menus.push_back(menu);
  return design;
}

}  // namespace velmora::guitest
