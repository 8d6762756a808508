/*
 * Recolours the text of the link under the pointer and puts it back afterwards. The constructor
 * works out the hover format once and connects to the browser only if there is one. From then on
 * each highlighted signal goes to pointAt(), which restores the previous link before it saves and
 * changes the next, so spans_ describes one link at a time.
 */
#include "platform/qt/controls/link_hover.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

namespace velmora::qt {
namespace {
const QString kHoverClass = QStringLiteral("velmora-hover");
}  // namespace

QTextCharFormat LinkHover::hoverFormat(const QString& styleSheet) {
  // The rule made into a class rule, which the rich text does apply, read off a link that has
  // the class; the sheet's other link rules come first, as they do under the pointer.
  static const QRegularExpression hoverSelector(QStringLiteral(R"(\ba\s*:\s*hover\b)"),
                                                QRegularExpression::CaseInsensitiveOption);
  // An empty format tells the constructor that there is no hover rule to follow.
  if (!styleSheet.contains(hoverSelector)) return {};
  QString asClass = styleSheet;
  asClass.replace(hoverSelector, QStringLiteral("a.") + kHoverClass);
  QTextDocument probe;
  probe.setDefaultStyleSheet(asClass);
  probe.setHtml(QStringLiteral("<a class=\"") + kHoverClass +
                QStringLiteral("\" href=\"x\">x</a>"));
  QTextCursor cursor(&probe);
  // charFormat() describes the character before the cursor, so the cursor has to step past the x
  // first.
  cursor.movePosition(QTextCursor::NextCharacter);
  const QTextCharFormat shown = cursor.charFormat();
  // Copies only colour and underline, so that merging leaves a link's font and target as they are.
  QTextCharFormat hover;
  hover.setForeground(shown.foreground());
  hover.setFontUnderline(shown.fontUnderline());
  return hover;
}

LinkHover::LinkHover(QTextBrowser& browser, const QString& styleSheet)
    : QObject(&browser), browser_(browser), hover_(hoverFormat(styleSheet)) {
  if (hover_.properties().isEmpty()) return;
  // Keeps the hover's format changes out of the document's undo history.
  browser_.document()->setUndoRedoEnabled(false);
  connect(&browser_, &QTextBrowser::highlighted, this, [this](const QUrl& link) { pointAt(link); });
}

// An empty link means the pointer has left, so the old link is restored and nothing is marked.
// Every fragment with the same href is marked, also when one link is split into several fragments.
void LinkHover::pointAt(const QUrl& link) {
  const QString href = link.toString();
  if (href == hovered_) return;
  restore();
  hovered_ = href;
  if (href.isEmpty()) return;
  for (QTextBlock block = browser_.document()->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.isValid() && fragment.charFormat().anchorHref() == href) {
        spans_.push_back({fragment.position(), fragment.length(), fragment.charFormat()});
      }
    }
  }
  // Done after the walk, because changing formats can split or join the fragments being walked
  // over.
  for (const Span& span : spans_) {
    QTextCursor cursor(browser_.document());
    cursor.setPosition(span.position);
    cursor.setPosition(span.position + span.length, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(hover_);
  }
}

void LinkHover::restore() {
  for (const Span& span : spans_) {
    QTextCursor cursor(browser_.document());
    cursor.setPosition(span.position);
    cursor.setPosition(span.position + span.length, QTextCursor::KeepAnchor);
    // Replaces the whole format, since a merge could not take away properties the hover added.
    cursor.setCharFormat(span.format);
  }
  spans_.clear();
}

}  // namespace velmora::qt
