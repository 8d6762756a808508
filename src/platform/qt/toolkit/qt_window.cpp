/*
 * Turns a window design into a widget with its controls and menus, and passes their events to the
 * sink. Existence, visibility and place are kept in fields under mutex_, so they can be read
 * without touching the widget, while later changes to the widget go through queue_. The
 * constructor builds everything, and finishLoading then raises Created and may show the window.
 * After destroy the object lives on, but it raises no more events and its widget is deleted a
 * little later.
 */
#include "platform/qt/toolkit/qt_window.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QTimer>

#include "platform/qt/browser/qt_browser.h"
#include "platform/qt/controls/qt_balloon_tip.h"
#include "platform/qt/controls/qt_button.h"
#include "platform/qt/controls/qt_combo_box.h"
#include "platform/qt/controls/qt_edit_box.h"
#include "platform/qt/controls/qt_hypertext_box.h"
#include "platform/qt/controls/qt_label.h"
#include "platform/qt/controls/qt_list_box.h"
#include "platform/qt/controls/qt_progress_bar.h"
#include "platform/qt/controls/qt_tab_control.h"
#include "platform/qt/controls/qt_timer.h"
#include "platform/qt/system/gbk.h"
#include "platform/qt/win32/handle_registry.h"

namespace velmora::qt {
namespace {
// A framed window's design size counts its border and caption, as on Windows; controls are
// placed in the client area inside them.
constexpr int kFrameWidth = 6;
// A framed design of 406 by 329 gets a client area of 400 by 300.
constexpr int kFrameHeight = 29;
}  // namespace

QtWindow::QtWindow(const platform::WindowSpec& design, platform::EventSink& events,
                   platform::LoadMode mode)
    : events_(events),
      mode_(mode),
      name_(design.name),
      title_(design.title),
      icon_(design.icon),
      left_(design.place.left),
      top_(design.place.top) {
  // A design without a title gets no frame, and its size is then used whole.
  const bool framed = !design.title.empty();
  widget_ = new WindowWidget(framed, design.background);
  handle_ = HandleRegistry::instance().handleOf(widget_);
  widget_->setWindowTitle(fromGbk(design.title));
  if (!design.icon.empty()) {
    QPixmap icon;
    icon.loadFromData(reinterpret_cast<const uchar*>(design.icon.data()),
                      static_cast<uint>(design.icon.size()));
    widget_->setWindowIcon(icon);
  }
  widget_->move(design.place.left, design.place.top);
  widget_->resize(framed ? design.place.width - kFrameWidth : design.place.width,
                  framed ? design.place.height - kFrameHeight : design.place.height);
  // The callbacks are set only after move and resize, so those two cannot reach takeGeometry on a
  // half-built window.
  widget_->onCloseRequested = [this] {
    platform::Event event;
    event.kind = platform::EventKind::CloseRequested;
    event.source = name_;
    // The sink is called directly because raise discards the answer: 0 lets the window close,
    // anything else keeps it. A window already destroyed closes without asking.
    return !exists() || events_.onEvent(*this, event) == 0;
  };
  widget_->onClosed = [this] {
    // Closing a window destroys it, as on Windows: the close box or Alt+F4 on the splash while
    // it loads leaves no window behind that "still exists".
    destroy();
    if (isStartWindow()) QCoreApplication::exit(0);
  };
  widget_->onGeometryOrShown = [this] { takeGeometry(); };
  buildControls(design);
  for (const platform::MenuSpec& menuSpec : design.menus) {
    menus_.push_back(std::make_unique<QtMenu>(menuSpec, widget_, *this));
  }
}

QtWindow::~QtWindow() {
  // The controls go while the widget they were built on still exists. If the widget was deleted
  // earlier, widget_ is null and the delete does nothing.
  controls_.clear();
  delete widget_.data();
}

// Works in two passes so that the tab control exists before its members, whatever their order in
// the design: a button with tab 0 listed ahead of it still lands inside it. Without a tab control,
// such a button is placed on the window itself.
void QtWindow::buildControls(const platform::WindowSpec& design) {
  QtTabControl* tabs = nullptr;
  for (const platform::ControlSpec& c : design.controls) {
    // Only the first tab control is made here and takes members; a further one is built in the
    // second pass like an ordinary control.
    if (c.kind == platform::ControlKind::TabControl && tabs == nullptr) {
      auto control = std::make_unique<QtTabControl>(c, widget_, *this);
      tabs = control.get();
      controls_[c.name] = std::move(control);
    }
  }
  for (const platform::ControlSpec& c : design.controls) {
    // Skips the tab control made above, and also any control whose name is already taken.
    if (controls_.count(c.name) != 0) continue;
    QWidget* parent = c.tab >= 0 && tabs != nullptr ? tabs->widget() : widget_.data();
    std::unique_ptr<platform::Control> control;
    TabMember* member = nullptr;
    auto make = [&](auto made) {
      // Taken before the move, which leaves made empty; the object itself stays where it is, so
      // the pointer remains good.
      member = made.get();
      control = std::move(made);
    };
    switch (c.kind) {
      case platform::ControlKind::Button:
        make(std::make_unique<QtButton>(c, parent, *this));
        break;
      case platform::ControlKind::EditBox:
        make(std::make_unique<QtEditBox>(c, parent, *this));
        break;
      case platform::ControlKind::ListBox:
        make(std::make_unique<QtListBox>(c, parent, *this));
        break;
      case platform::ControlKind::ComboBox:
        make(std::make_unique<QtComboBox>(c, parent, *this));
        break;
      case platform::ControlKind::Label:
        make(std::make_unique<QtLabel>(c, parent, *this));
        break;
      case platform::ControlKind::ProgressBar:
        make(std::make_unique<QtProgressBar>(c, parent, *this));
        break;
      case platform::ControlKind::TabControl:
        make(std::make_unique<QtTabControl>(c, parent, *this));
        break;
      case platform::ControlKind::Timer:
        make(std::make_unique<QtTimer>(c, widget_, *this));
        break;
      case platform::ControlKind::BalloonTip:
        make(std::make_unique<QtBalloonTip>(c, parent, *this));
        break;
      case platform::ControlKind::HyperTextBox:
        make(std::make_unique<QtHyperTextBox>(c, parent, *this));
        break;
      case platform::ControlKind::Browser:
        make(std::make_unique<QtBrowser>(c, parent, *this));
        break;
    }
    // The tab control gets a plain pointer; controls_ keeps the ownership.
    if (c.tab >= 0 && tabs != nullptr && member != nullptr) tabs->addMember(c.tab, *member);
    controls_[c.name] = std::move(control);
  }
}

void QtWindow::finishLoading(bool visibleWhenLoaded) {
  platform::Event created;
  created.kind = platform::EventKind::Created;
  created.source = name_;
  raise(created);
  // The Created handler may have destroyed the window, which must then not be shown.
  if (visibleWhenLoaded && exists()) setVisible(true);
}

// Runs on the widget's move, show and hide events and copies its state into the fields that the
// getters read.
void QtWindow::takeGeometry() {
  if (widget_.isNull()) return;
  std::lock_guard lock(mutex_);
  left_ = widget_->x();
  top_ = widget_->y();
  visible_ = widget_->isVisible();
}

bool QtWindow::exists() const {
  std::lock_guard lock(mutex_);
  return exists_;
}

void QtWindow::destroy() {
  {
    std::lock_guard lock(mutex_);
    if (!exists_) return;
    // Cleared at once, before the widget is gone, so a second call returns early and events stop
    // immediately.
    exists_ = false;
    visible_ = false;
  }
  // The lock must be released by now: on the UI thread push runs the update at once, and hide()
  // leads back to takeGeometry, which locks mutex_ again. The QPointer copy lets a delayed update
  // notice that the widget has been deleted.
  QPointer<WindowWidget> widget = widget_;
  queue_.push([widget] {
    if (widget.isNull()) return;
    // Often called from one of the window's own timers: stop them now, delete a moment later.
    for (QTimer* timer : widget->findChildren<QTimer*>()) timer->stop();
    widget->hide();
    // Closing gets here from inside the widget's own closeEvent, so a direct delete would destroy
    // an object whose method is still running.
    widget->deleteLater();
  });
}

int QtWindow::left() const {
  std::lock_guard lock(mutex_);
  return left_;
}

int QtWindow::top() const {
  std::lock_guard lock(mutex_);
  return top_;
}

bool QtWindow::visible() const {
  std::lock_guard lock(mutex_);
  return visible_;
}

void QtWindow::setVisible(bool visible) {
  {
    std::lock_guard lock(mutex_);
    if (!exists_) return;
    // Recorded right away, so visible() gives the new value even while the update waits in the
    // queue.
    visible_ = visible;
  }
  QPointer<WindowWidget> widget = widget_;
  queue_.push([widget, visible] {
    if (widget.isNull()) return;
    widget->setVisible(visible);
    if (visible) {
      widget->raise();
      widget->activateWindow();
    }
  });
}

// Null for an unknown name; otherwise the control still belongs to the window.
platform::Control* QtWindow::control(const std::string& name) {
  const auto found = controls_.find(name);
  return found == controls_.end() ? nullptr : found->second.get();
}

platform::Menu* QtWindow::menu(const std::string& caption) {
  for (const auto& menu : menus_) {
    if (menu->caption() == caption) return menu.get();
  }
  return nullptr;
}

void QtWindow::raise(const platform::Event& event) {
  // exists() has released the lock when the handler runs, so the handler may call destroy or
  // setVisible on this window.
  if (!exists()) return;
  events_.onEvent(*this, event);
}

}  // namespace velmora::qt
