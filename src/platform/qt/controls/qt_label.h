#pragma once
#include <QFont>
#include <QRect>

#include "platform/qt/controls/qt_control.h"

namespace velmora::qt {

// A caption, drawn over the label's background picture when it has one.
class QtLabel final : public QtControl<platform::Label> {
 public:
  QtLabel(const platform::ControlSpec& design, QWidget* parent, ControlHost& host);
  std::string caption() const override;
  void setCaption(const std::string& caption) override;

  // `base` made smaller until every line of the caption fits the height of `room`, as the
  // 12-pixel lines of 9-point text fit the forms' labels on Windows (two of them the splash's
  // 28-pixel status line); the desktop's CJK fonts have taller lines.
  static QFont captionFont(const QFont& base, const QRect& room, Qt::Alignment alignment,
                           const QString& caption);

 private:
  std::string caption_;
};

}  // namespace velmora::qt
