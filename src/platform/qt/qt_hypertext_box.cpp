/*
 * Shows an HTML fragment whose links carry an event attribute instead of an address, and reports
 * clicks on them by event name. The constructor rewrites each such link to an address holding an
 * index into eventNames_, which a click later looks up. The names therefore stay in GBK and never
 * pass through a URL. Order matters: the table must keep the order in which linkedHtml filled it.
 */
#include "platform/qt/qt_hypertext_box.h"

#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>

namespace velmora::qt {

// Turns <a event="open"> into <a href="event:0"> when the table is empty, and stores "open" at
// index 0. Attributes before the event one are kept through group 1; those after it follow with
// the copied rest.
QString QtHyperTextBox::linkedHtml(const QString& fragment, std::vector<std::string>& eventNames) {
  static const QRegularExpression eventLink(
      QString::fromLatin1(R"re(<a(\s[^>]*?)?\sevent\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))re"),
      QRegularExpression::CaseInsensitiveOption);
  QString out;
  qsizetype from = 0;
  for (auto it = eventLink.globalMatch(fragment); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    QString name = match.captured(2);
    // Groups 2, 3 and 4 are the double-quoted, single-quoted and bare forms. isNull tells a group
    // that took no part from an empty name, as in event="".
    if (name.isNull()) name = match.captured(3);
    if (name.isNull()) name = match.captured(4);
    out += fragment.mid(from, match.capturedStart() - from);
    // The index is taken before the name is added, so it equals the name's position.
    out += QStringLiteral("<a") % match.captured(1) % QStringLiteral(" href=\"event:") %
           QString::number(eventNames.size()) % QStringLiteral("\"");
    eventNames.push_back(toGbk(name));
    from = match.capturedEnd();
  }
  out += fragment.mid(from);
  return out;
}

QtHyperTextBox::QtHyperTextBox(const platform::ControlSpec& spec, QWidget* parent,
                               ControlHost& host)
    : QtControl(spec, new QTextBrowser(parent), host),
      html_(spec.html),
      styleSheet_(spec.styleSheet) {
  auto* browser = static_cast<QTextBrowser*>(widget());
  // The browser must not navigate by itself; anchorClicked is still emitted.
  browser->setOpenLinks(false);
  browser->setOpenExternalLinks(false);
  // Has to precede setHtml, as a default style sheet does not affect content already loaded.
  browser->document()->setDefaultStyleSheet(fromGbk(styleSheet_));
  // The fragment is table cells without their table.
  browser->setHtml(QStringLiteral("<table width=\"100%\">") %
                   linkedHtml(fromGbk(html_), eventNames_) % QStringLiteral("</table>"));
  QObject::connect(browser, &QTextBrowser::anchorClicked, browser, [this](const QUrl& url) {
    if (url.scheme() != QStringLiteral("event")) return;
    bool ok = false;
    const std::size_t index = url.path().toULong(&ok);
    // Addresses with another scheme, a path that is no number or an index past the table are
    // ignored.
    if (ok && index < eventNames_.size()) {
      raise(platform::EventKind::LinkClicked, 0, 0, eventNames_[index]);
    }
  });
}

}  // namespace velmora::qt
