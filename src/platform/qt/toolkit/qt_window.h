/*
 * Joins the platform's window interface to a Qt widget and is also the host to which its controls
 * and menus raise events. Callers construct it, then call finishLoading once it can be found by
 * others. The object outlives its widget: destroy only marks it as gone and queues the widget's
 * removal.
 */
#pragma once
#include <QPointer>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/events.h"
#include "platform/forms.h"
#include "platform/qt/controls/control_host.h"
#include "platform/qt/controls/update_queue.h"
#include "platform/qt/toolkit/qt_menu.h"
#include "platform/qt/toolkit/window_widget.h"
#include "platform/toolkit.h"

namespace velmora::qt {

class QtWindow final : public platform::Window, public ControlHost {
 public:
  QtWindow(const platform::WindowSpec& design, platform::EventSink& events,
           platform::LoadMode mode);
  ~QtWindow() override;
  QtWindow(const QtWindow&) = delete;
  QtWindow& operator=(const QtWindow&) = delete;

  std::string name() const override { return name_; }
  platform::Handle handle() const override { return handle_; }
  bool exists() const override;
  void destroy() override;
  int left() const override;
  int top() const override;
  bool visible() const override;
  void setVisible(bool visible) override;
  std::string title() const override { return title_; }
  std::string_view icon() const override { return icon_; }
  platform::Control* control(const std::string& name) override;
  platform::Menu* menu(const std::string& caption) override;

  // Drops the event once the window is destroyed.
  void raise(const platform::Event& event) override;

  // Raises Created, then shows the window if its design says so.
  void finishLoading(bool visibleWhenLoaded);
  // May be null after destroy, when the widget has been deleted.
  WindowWidget* widget() const { return widget_; }
  bool isStartWindow() const { return mode_ == platform::LoadMode::StartWindow; }

 private:
  void buildControls(const platform::WindowSpec& design);
  void takeGeometry();

  platform::EventSink& events_;
  const platform::LoadMode mode_;
  const std::string name_;
  const std::string title_;
  const std::string icon_;
  // A top-level widget without a Qt parent, so the destructor deletes it if it is still there.
  QPointer<WindowWidget> widget_;
  platform::Handle handle_ = 0;
  std::map<std::string, std::unique_ptr<platform::Control>> controls_;
  std::vector<std::unique_ptr<QtMenu>> menus_;
  UpdateQueue queue_;

  // Guards the fields below. It is not held while handlers or queued updates run, since both may
  // need it again.
  mutable std::mutex mutex_;
  bool exists_ = true;
  bool visible_ = false;
  int left_ = 0;
  int top_ = 0;
};

}  // namespace velmora::qt
