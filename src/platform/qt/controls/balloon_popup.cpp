/*
 * Shows a text as a popup made of two labels, reusing the same window for each call. popUp()
 * splits the text, sizes and places the window, then starts the timer that hides it; a click hides
 * it sooner.
 */
#include "platform/qt/controls/balloon_popup.h"

#include <QVBoxLayout>

namespace velmora::qt {
namespace {
constexpr int kShownMilliseconds = 5000;
}

BalloonPopup::BalloonPopup()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      title_(new QLabel(this)),
      body_(new QLabel(this)) {
  // The name limits the style rule to the popup, so the labels inside get no border of their own.
  setObjectName(QStringLiteral("balloonPopup"));
  setStyleSheet(
      QStringLiteral("#balloonPopup { background: #ffffe1; border: 1px solid #767676; }"));
  // A plain QWidget subclass needs this to paint its style sheet background.
  setAttribute(Qt::WA_StyledBackground);
  QFont bold = title_->font();
  bold.setBold(true);
  title_->setFont(bold);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 8);
  layout->addWidget(title_);
  layout->addWidget(body_);
  hideTimer_.setSingleShot(true);
  connect(&hideTimer_, &QTimer::timeout, this, &QWidget::hide);
}

void BalloonPopup::popUp(int x, int y, const QString& text) {
  QString normalized = text;
  normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  const qsizetype lineEnd = normalized.indexOf(QLatin1Char('\n'));
  // "Saved\r\n\r\nDone" gives the title "Saved" and the body "Done"; without a line break the
  // whole text is the title.
  QString body = lineEnd < 0 ? QString() : normalized.mid(lineEnd + 1);
  if (body.startsWith(QLatin1Char('\n'))) body.remove(0, 1);  // the empty line after the title
  title_->setText(lineEnd < 0 ? normalized : normalized.left(lineEnd));
  body_->setText(body);
  body_->setVisible(!body.isEmpty());
  adjustSize();
  move(x, y);
  show();
  raise();
  // Starting again restarts the count, so a second popup gets its full time.
  hideTimer_.start(kShownMilliseconds);
}

void BalloonPopup::mousePressEvent(QMouseEvent*) {
  hideTimer_.stop();
  hide();
}

}  // namespace velmora::qt
