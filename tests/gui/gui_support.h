#pragma once
// Small helpers of the GUI tests: an event sink that records, waiting with a deadline, and GBK
// literals written in UTF-8.
#include <QPoint>
#include <QString>
#include <Qt>
#include <functional>
#include <string>
#include <vector>

#include "platform/events.h"
#include "platform/forms.h"
#include "platform/window.h"

class QWidget;

namespace velmora::guitest {

std::string gbk(const char* utf8);

class RecordingSink final : public platform::EventSink {
 public:
  int onEvent(platform::Window& window, const platform::Event& event) override;
  std::vector<platform::Event> events;
  std::function<int(platform::Window&, const platform::Event&)> handler;
  int count(platform::EventKind kind, const std::string& source = {}) const;
};

// Processes events until `done` holds or the deadline passes; true when it held.
bool waitUntil(const std::function<bool()>& done, int deadlineMs = 10000);

// A mouse button pressed or released at `at` inside `widget`, delivered as the window system
// delivers it: to the top-level window, which hands it to the widget under the pointer, or, for
// a release, to the widget that got the press.
void pressAt(QWidget* widget, Qt::MouseButton button, QPoint at);
void releaseAt(QWidget* widget, Qt::MouseButton button, QPoint at);

// A small window of every control kind: a tab control with two tabs and controls on each.
platform::WindowSpec sampleWindow();

}  // namespace velmora::guitest
