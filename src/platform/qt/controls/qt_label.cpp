/*
 * Draws a caption over an optional picture, shrinking the font until the lines fit the label's
 * height. The QtControl side keeps the GBK caption in the model and queues the converted text for
 * the widget. The widget does its own painting and asks QtLabel::captionFont for the font at paint
 * time, when the control's geometry has been set.
 */
#include "platform/qt/controls/qt_label.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <optional>

namespace velmora::qt {
namespace {

// The smallest pixel size a caption is drawn in; below it CJK text is no longer readable.
constexpr int kSmallestPixelSize = 8;

class PictureLabel final : public QLabel {
 public:
  PictureLabel(const QString& text, std::string_view picture, QWidget* parent)
      : QLabel(text, parent) {
    if (!picture.empty()) {
      picture_.loadFromData(reinterpret_cast<const uchar*>(picture.data()),
                            static_cast<uint>(picture.size()));
    }
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // Drawn before the text so that it lies beneath it, and scaled to fill the whole label.
    if (!picture_.isNull()) painter.drawPixmap(rect(), picture_);
    const QString caption = text();
    painter.setFont(fittedFont(caption));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    painter.drawText(contentsRect(), static_cast<int>(alignment()), caption);
  }

 private:
  QFont fittedFont(const QString& caption) {
    // The height needed follows the count of lines alone: the caption is never wrapped.
    const qsizetype lines = caption.count(QLatin1Char('\n'));
    // The starting value -1 matches no count, so the first paint measures; later captions with as
    // many line breaks reuse that font.
    if (lines != fittedLines_ || !fitted_.has_value()) {
      fittedLines_ = lines;
      fitted_ = QtLabel::captionFont(font(), contentsRect(), alignment(), caption);
    }
    return *fitted_;
  }

  QPixmap picture_;
  qsizetype fittedLines_ = -1;
  std::optional<QFont> fitted_;
};

}  // namespace

QFont QtLabel::captionFont(const QFont& base, const QRect& room, Qt::Alignment alignment,
                           const QString& caption) {
  QFont candidate = base;
  // QFontInfo gives a pixel size even for a font set in points. If two lines need 34 pixels at
  // size 12 and 28 at size 11, a room of 28 ends the loop at 11. When nothing fits, the smallest
  // size is returned; a base font already below that size comes back unchanged.
  for (int size = QFontInfo(candidate).pixelSize(); size >= kSmallestPixelSize; --size) {
    candidate.setPixelSize(size);
    const QRect needed =
        QFontMetrics(candidate).boundingRect(room, static_cast<int>(alignment), caption);
    if (needed.height() <= room.height()) break;
  }
  return candidate;
}

QtLabel::QtLabel(const platform::ControlSpec& design, QWidget* parent, ControlHost& host)
    : QtControl(design, new PictureLabel(fromGbk(design.caption), design.picture, parent), host),
      caption_(design.caption) {}

std::string QtLabel::caption() const {
  std::lock_guard lock(mutex_);
  return caption_;
}

void QtLabel::setCaption(const std::string& caption) {
  {
    std::lock_guard lock(mutex_);
    caption_ = caption;
  }
  applyLatest(UpdateSlot::Caption,
              [text = fromGbk(caption)](QWidget& w) { static_cast<QLabel&>(w).setText(text); });
}

}  // namespace velmora::qt
