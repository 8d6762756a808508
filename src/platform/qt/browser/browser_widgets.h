#pragma once
// The browser control's widgets, nested so that the first child of the first child of its first
// child is the widget that receives the page's mouse input:
//   BrowserFront -> holder -> QWebEngineView -> the view's focus proxy (made by WebEngine).
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QWidget>

#include "platform/qt/browser/browser_page.h"

namespace velmora::qt {

class BrowserFront final : public QWidget {
 public:
  explicit BrowserFront(QWidget* parent);
  ~BrowserFront() override;
  BrowserFront(const BrowserFront&) = delete;
  BrowserFront& operator=(const BrowserFront&) = delete;

  QWebEngineView* view() const { return view_; }
  BrowserPage* page() const { return page_; }

 private:
  QWebEngineProfile* profile_;
  QWidget* holder_;
  QWebEngineView* view_;
  BrowserPage* page_;
};

}  // namespace velmora::qt
