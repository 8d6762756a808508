/*
 * Sets up the whole window in its constructor, around a single text widget.
 */
#include "viewer_window.h"

#include <QFileInfo>
#include <QFontDatabase>

namespace velmora::viewer {

ViewerWindow::ViewerWindow(const QString& fileName, const QString& text)
    : text_(new QPlainTextEdit(this)) {
  setWindowTitle(QFileInfo(fileName).fileName() % QStringLiteral(" - 查看器"));
  text_->setReadOnly(true);
  // Long lines scroll sideways instead of breaking the columns.
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  text_->setPlainText(text);
  // The window owns the widget and deletes it.
  setCentralWidget(text_);
  resize(720, 480);
}

}  // namespace velmora::viewer
