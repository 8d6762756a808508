/*
 * Turns a clicked link in the main frame into a later onLinkClicked call, while other navigations,
 * such as a load() by the program, go ahead.
 */
#include "platform/qt/browser/browser_page.h"

#include <QTimer>

namespace velmora::qt {

BrowserPage::BrowserPage(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent) {}

bool BrowserPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
  if (type != NavigationTypeLinkClicked || !isMainFrame) return true;
  // With the page as context, the pending call is dropped if the page is destroyed first.
  QTimer::singleShot(0, this, [this, url] {
    if (onLinkClicked) onLinkClicked(url);
  });
  return false;
}

}  // namespace velmora::qt
