#pragma once
#include <QMainWindow>
#include <QPlainTextEdit>

namespace velmora::viewer {

// One text file, shown read-only in a fixed-width font so that declarations line up.
class ViewerWindow final : public QMainWindow {
 public:
  ViewerWindow(const QString& fileName, const QString& text);
  QString shownText() const { return text_->toPlainText(); }

 private:
  QPlainTextEdit* text_;
  Q_DISABLE_COPY_MOVE(ViewerWindow)
};

}  // namespace velmora::viewer
