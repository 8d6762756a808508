#include "platform/qt/controls/choice_list_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTimer>

namespace velmora::qt {
namespace {

// Marks the current item with a dotted frame, the way a Windows list box shows its caret, also
// while another control has the focus; Qt would draw it only while the list has the focus and
// the focus came from the keyboard.
class CurrentItemDelegate final : public QStyledItemDelegate {
 public:
  explicit CurrentItemDelegate(QListWidget* list) : QStyledItemDelegate(list), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem plain = option;
    plain.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, plain, index);
    if (index != list_->currentIndex()) return;
    painter->save();
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    painter->setPen(
        QPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text), 1,
             Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    painter->restore();
  }

 private:
  QListWidget* list_;
};

bool isEnter(const QKeyEvent& key) {
  return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

}  // namespace

ChoiceListWidget::ChoiceListWidget(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new CurrentItemDelegate(this));
}

void ChoiceListWidget::mousePressEvent(QMouseEvent* event) {
  QListWidget::mousePressEvent(event);
  const QListWidgetItem* item = itemAt(event->position().toPoint());
  if (item != nullptr && item == currentItem()) chooseCurrentIfSelected();
}

void ChoiceListWidget::mouseMoveEvent(QMouseEvent* event) {
  // Dragging with the button down selects the items passed over, one after another.
  const int before = currentRow();
  QListWidget::mouseMoveEvent(event);
  if (event->buttons() != Qt::NoButton && currentRow() != before) chooseCurrentIfSelected();
}

void ChoiceListWidget::keyPressEvent(QKeyEvent* event) {
  if (isEnter(*event) && currentItem() != nullptr) {
    // Enter chooses the current item as a click on it does.
    setCurrentItem(currentItem(), QItemSelectionModel::ClearAndSelect);
    chooseCurrentIfSelected();
    event->accept();
    return;
  }
  const int before = currentRow();
  QListWidget::keyPressEvent(event);
  if (currentRow() != before) chooseCurrentIfSelected();
}

void ChoiceListWidget::chooseCurrentIfSelected() {
  const QListWidgetItem* item = currentItem();
  if (item != nullptr && item->isSelected() && onUserChoice) onUserChoice();
}

void ChoiceListWidget::showFirstSelectedSoon() {
  if (firstSelectedPending_) return;
  firstSelectedPending_ = true;
  QTimer::singleShot(0, this, [this] {
    if (!firstSelectedPending_) return;
    firstSelectedPending_ = false;
    showFirstSelected();
  });
}

void ChoiceListWidget::showFirstSelected() {
  const QModelIndexList rows = selectionModel()->selectedRows();
  if (rows.isEmpty()) return;
  QModelIndex first = rows.front();
  for (const QModelIndex& row : rows) {
    if (row.row() < first.row()) first = row;
  }
  scrollTo(first);
}

void ChoiceListWidget::showCurrent() {
  firstSelectedPending_ = false;
  if (QListWidgetItem* item = currentItem()) scrollToItem(item);
  viewport()->update();
}

}  // namespace velmora::qt
