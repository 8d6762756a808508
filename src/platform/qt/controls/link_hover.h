#pragma once
// QTextBrowser reads a style sheet's `a:hover` rule but never applies it: the pseudo-class is
// unknown to its rich text. This draws the link under the mouse pointer the way the rule says.
#include <QObject>
#include <QString>
#include <QTextCharFormat>
#include <vector>

class QTextBrowser;
class QUrl;

namespace velmora::qt {

class LinkHover final : public QObject {
 public:
  // Follows the pointer over `browser`'s links with the hover rule of `styleSheet`, if it has one.
  LinkHover(QTextBrowser& browser, const QString& styleSheet);

  // What a link looks like under the pointer, as the style sheet's hover rule makes it.
  static QTextCharFormat hoverFormat(const QString& styleSheet);

 private:
  struct Span {
    int position;
    int length;
    QTextCharFormat format;  // as it was before the pointer came
  };
  void pointAt(const QUrl& link);
  void restore();

  QTextBrowser& browser_;
  const QTextCharFormat hover_;
  QString hovered_;
  std::vector<Span> spans_;
};

}  // namespace velmora::qt
