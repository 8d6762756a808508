/*
 * Keeps the control's address as GBK text under the mutex, separate from the URL the page is
 * showing. Setting an address loads it and then raises Navigate; a clicked link changes the
 * address and raises Navigate but loads nothing itself. PageLoaded is raised when a load succeeds
 * and the page's URL matches the address.
 */
#include "platform/qt/browser/qt_browser.h"

#include <QFileInfo>
#include <QTimer>

#include "platform/qt/system/paths.h"

namespace velmora::qt {
namespace {
QUrl withoutFragment(const QUrl& url) {
  return url.adjusted(QUrl::RemoveFragment);
}
}  // namespace

QtBrowser::QtBrowser(const platform::ControlSpec& design, QWidget* parent, ControlHost& host)
    : QtControl(design, new BrowserFront(parent), host),
      front_(static_cast<BrowserFront*>(widget())) {
  front_->page()->onLinkClicked = [this](const QUrl& link) { followLink(link); };
  QObject::connect(front_->page(), &QWebEnginePage::loadFinished, front_,
                   [this](bool ok) { pageLoaded(ok); });
}

QString QtBrowser::rawTarget(const QUrl& link, const QString& pageFolder) {
  if (!link.isLocalFile()) return link.toString(QUrl::FullyDecoded);
  QString target = link.path(QUrl::FullyDecoded);
  // The closing slash keeps /app/pages from matching a neighbour such as /app/pages2.
  const QString folder =
      pageFolder.endsWith(QLatin1Char('/')) ? pageFolder : pageFolder + QLatin1Char('/');
  if (target.startsWith(folder)) target = target.mid(folder.size());
  if (link.hasQuery()) target += QLatin1Char('?') + link.query(QUrl::FullyDecoded);
  if (link.hasFragment()) target += QLatin1Char('#') + link.fragment(QUrl::FullyDecoded);
  return target;
}

std::string QtBrowser::address() const {
  std::lock_guard lock(mutex_);
  return address_;
}

QUrl QtBrowser::addressUrl() const {
  return QUrl::fromLocalFile(nativePath(address()));
}

void QtBrowser::setAddress(const std::string& address) {
  {
    std::lock_guard lock(mutex_);
    address_ = address;
  }
  const QUrl url = QUrl::fromLocalFile(nativePath(address));
  BrowserFront* front = front_;
  apply([this, front, url](QWidget&) {
    front->page()->load(url);
    raiseNavigateSoon();
  });
}

void QtBrowser::reload(int) {
  BrowserFront* front = front_;
  apply([this, front](QWidget&) {
    // Read when the task runs, so an address set in the meantime is the one reloaded.
    const QUrl url = addressUrl();
    // The page may have jumped to an anchor, while a URL made from a file path has no fragment.
    if (withoutFragment(front->page()->url()) == url) {
      front->page()->triggerAction(QWebEnginePage::ReloadAndBypassCache);
    } else {
      front->page()->load(url);
    }
  });
}

void QtBrowser::followLink(const QUrl& link) {
  const QString page = addressUrl().toLocalFile();
  const QString folder = QFileInfo(page).path();
  const std::string target = toGbk(rawTarget(link, folder));
  {
    // The lock ends before the event is raised, so it is not held while the event is handled.
    std::lock_guard lock(mutex_);
    address_ = windowsPath(folder + QLatin1Char('/')) + target;
  }
  raise(platform::EventKind::Navigate);
}

void QtBrowser::raiseNavigateSoon() {
  QTimer::singleShot(0, front_, [this] { raise(platform::EventKind::Navigate); });
}

void QtBrowser::pageLoaded(bool ok) {
  // A refused navigation ends in loadFinished(false); only the page at the address counts.
  if (!ok) return;
  // Drops a load that finishes after the address has moved on to another page.
  if (withoutFragment(front_->page()->url()) != addressUrl()) return;
  raise(platform::EventKind::PageLoaded);
}

}  // namespace velmora::qt
