/*
 * Turns a fragment of table cells into HTML for a QTextBrowser, once, in the constructor.
 * linkedHtml swaps event attributes for indexed links and collects their names, then rowBrokenHtml
 * adds the row breaks, and the result is wrapped in a table. A click goes the other way: the index
 * in the URL picks the GBK name that LinkClicked carries.
 */
#include "platform/qt/controls/qt_hypertext_box.h"

#include "platform/qt/controls/link_hover.h"

#include <QRegularExpression>

#include <QTextBrowser>
#include <QUrl>
#include <algorithm>
#include <vector>

namespace velmora::qt {

QString QtHyperTextBox::linkedHtml(const QString& fragment, std::vector<std::string>& eventNames) {
  static const QRegularExpression eventLink(
      QString::fromLatin1(R"re(<a(\s[^>]*?)?\sevent\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))re"),
      QRegularExpression::CaseInsensitiveOption);
  QString out;
  qsizetype from = 0;
  for (auto it = eventLink.globalMatch(fragment); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    QString name = match.captured(2);
    // A group that took no part in the match is null, while event="" gives an empty string that is
    // not, so an empty name is kept as it is.
    if (name.isNull()) name = match.captured(3);
    if (name.isNull()) name = match.captured(4);
    out += fragment.mid(from, match.capturedStart() - from);
    // The first <a class="x" event="open"> becomes <a class="x" href="event:0">, its closing
    // bracket coming from the text copied next. The number is taken before the name is appended,
    // so it is that name's index.
    out += QStringLiteral("<a") % match.captured(1) % QStringLiteral(" href=\"event:") %
           QString::number(eventNames.size()) % QStringLiteral("\"");
    eventNames.push_back(toGbk(name));
    from = match.capturedEnd();
  }
  out += fragment.mid(from);
  return out;
}

// The box wraps cells onto a new row once a row's widths add up to the whole width, as a form's
// hypertext box lays out a fragment of cells; QTextBrowser would squeeze them into one row. A cell
// alone in its row spans the columns, or its width would be taken as the first column's.
QString QtHyperTextBox::rowBrokenHtml(const QString& fragment) {
  static const QRegularExpression cellOrRow(
      QString::fromLatin1(R"re(<(td|tr)\b[^>]*?(?:\swidth\s*=\s*["']?(\d+)%)?[^>]*>)re"),
      QRegularExpression::CaseInsensitiveOption);
  struct Cell {
    QRegularExpressionMatch match;
    bool breaksRow = false;
    int row = 0;
  };
  // Two passes are needed: a lone cell's colspan depends on the fullest row, which is known only
  // once the cells have been counted.
  std::vector<Cell> cells;
  // Starts with one open row, so back() and max_element have an element even when the fragment has
  // no cells.
  std::vector<int> cellsInRow(1, 0);
  int rowWidth = 0;
  for (auto it = cellOrRow.globalMatch(fragment); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    if (match.captured(1).compare(QStringLiteral("tr"), Qt::CaseInsensitive) == 0) {
      if (cellsInRow.back() > 0) cellsInRow.push_back(0);
      rowWidth = 0;
      continue;
    }
    // Three cells of <td width="50%"> bring the sum to 50 and then 100, so the third opens a new
    // row and the sum restarts at 50. The counts are then 2 and 1, and the third cell gets a
    // colspan of 2.
    const bool breaksRow = rowWidth >= 100;
    if (breaksRow) {
      cellsInRow.push_back(0);
      rowWidth = 0;
    }
    rowWidth += match.captured(2).toInt();
    ++cellsInRow.back();
    cells.push_back({match, breaksRow, static_cast<int>(cellsInRow.size()) - 1});
  }
  const int columns = *std::max_element(cellsInRow.begin(), cellsInRow.end());

  QString out;
  qsizetype from = 0;
  for (const Cell& cell : cells) {
    out += fragment.mid(from, cell.match.capturedStart() - from);
    if (cell.breaksRow) out += QStringLiteral("</tr><tr>");
    if (cellsInRow[static_cast<std::size_t>(cell.row)] == 1 && columns > 1) {
      out += QStringLiteral("<td colspan=\"") % QString::number(columns) % QStringLiteral("\">");
    } else {
      out += cell.match.captured(0);
    }
    from = cell.match.capturedEnd();
  }
  out += fragment.mid(from);
  return out;
}

QtHyperTextBox::QtHyperTextBox(const platform::ControlSpec& design, QWidget* parent,
                               ControlHost& host)
    : QtControl(design, new QTextBrowser(parent), host),
      html_(design.html),
      styleSheet_(design.styleSheet) {
  auto* browser = static_cast<QTextBrowser*>(widget());
  browser->setOpenLinks(false);
  browser->setOpenExternalLinks(false);
  // Must come before setHtml, since a document applies its default style sheet only to HTML set
  // afterwards.
  browser->document()->setDefaultStyleSheet(fromGbk(styleSheet_));
  // The fragment is table cells without their table.
  browser->setHtml(QStringLiteral("<table width=\"100%\">") %
                   rowBrokenHtml(linkedHtml(fromGbk(html_), eventNames_)) %
                   QStringLiteral("</table>"));
  new LinkHover(*browser, fromGbk(styleSheet_));
  QObject::connect(browser, &QTextBrowser::anchorClicked, browser, [this](const QUrl& url) {
    if (url.scheme() != QStringLiteral("event")) return;
    bool ok = false;
    const std::size_t index = url.path().toULong(&ok);
    // For "event:2" the path is "2"; a path that is no number, or an index past the names, raises
    // nothing.
    if (ok && index < eventNames_.size()) {
      raise(platform::EventKind::LinkClicked, 0, 0, eventNames_[index]);
    }
  });
}

}  // namespace velmora::qt
