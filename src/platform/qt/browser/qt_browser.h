#pragma once
#include <QUrl>

#include "platform/qt/browser/browser_widgets.h"
#include "platform/qt/controls/qt_control.h"

namespace velmora::qt {

class QtBrowser final : public QtControl<platform::Browser> {
 public:
  QtBrowser(const platform::ControlSpec& design, QWidget* parent, ControlHost& host);
  std::string address() const override;
  void setAddress(const std::string& address) override;
  void reload(int mode) override;

  BrowserFront& front() const { return *front_; }

  // The target of a clicked link as the page wrote it, rebuilt from the resolved URL: the part
  // after the page's own folder, with its query and fragment, every escape undone.
  static QString rawTarget(const QUrl& link, const QString& pageFolder);

 private:
  QUrl addressUrl() const;
  void followLink(const QUrl& link);
  void pageLoaded(bool ok);
  void raiseNavigateSoon();

  BrowserFront* front_;
  std::string address_;
};

}  // namespace velmora::qt
