/*
 * Draws a caption over an optional picture and keeps the caption for reading. PictureLabel does
 * the painting; QtLabel holds the GBK text under mutex_, so caption() answers without touching the
 * widget. A new caption is stored first and then sent to the widget as Unicode.
 */
#include "platform/qt/qt_label.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace velmora::qt {
namespace {

class PictureLabel final : public QLabel {
 public:
  PictureLabel(const QString& text, std::string_view picture, QWidget* parent)
      : QLabel(text, parent) {
    if (!picture.empty()) {
      // Data that Qt cannot decode leaves the pixmap null, and the label then paints as a plain
      // one.
      picture_.loadFromData(reinterpret_cast<const uchar*>(picture.data()),
                            static_cast<uint>(picture.size()));
    }
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (!picture_.isNull()) {
      QPainter painter(this);
      // Stretches the picture over the whole label, whatever its own proportions. It must come
      // before the base call, or it would cover the text.
      painter.drawPixmap(rect(), picture_);
    }
    QLabel::paintEvent(event);
  }

 private:
  QPixmap picture_;
};

}  // namespace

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
  // The text is converted here and captured by value, so the update does not depend on the
  // caller's string.
  applyLatest(UpdateSlot::Caption,
              [text = fromGbk(caption)](QWidget& w) { static_cast<QLabel&>(w).setText(text); });
}

}  // namespace velmora::qt
