#include "platform/qt/browser/browser_widgets.h"

#include <QVBoxLayout>

namespace velmora::qt {
namespace {
QVBoxLayout* tightLayout(QWidget* widget) {
  auto* layout = new QVBoxLayout(widget);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  return layout;
}
}  // namespace

BrowserFront::BrowserFront(QWidget* parent)
    : QWidget(parent),
      // A profile of its own without a cache: a reload always shows the file as it is now.
      profile_(new QWebEngineProfile(this)),
      holder_(new QWidget(this)),
      view_(new QWebEngineView(holder_)),
      page_(new BrowserPage(profile_, view_)) {
  profile_->setHttpCacheType(QWebEngineProfile::NoCache);
  tightLayout(this)->addWidget(holder_);
  tightLayout(holder_)->addWidget(view_);
  view_->setContextMenuPolicy(Qt::NoContextMenu);
  view_->setPage(page_);
}

BrowserFront::~BrowserFront() {
  // The page must go before its profile.
  delete view_;
  view_ = nullptr;
}

}  // namespace velmora::qt
