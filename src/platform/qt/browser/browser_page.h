#pragma once
#include <QWebEnginePage>
#include <functional>

namespace velmora::qt {

// Holds the navigation policy: a clicked link is refused and handed on a moment later, never
// acted on inside the request.
class BrowserPage final : public QWebEnginePage {
 public:
  BrowserPage(QWebEngineProfile* profile, QObject* parent);
  std::function<void(const QUrl&)> onLinkClicked;

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
};

}  // namespace velmora::qt
