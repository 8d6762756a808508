/*
 * Keeps item texts and selection flags in the model and mirrors them in a ChoiceListWidget.
 * Program writes go from the model to the widget through the update queue. The user's changes go
 * the other way: takeUserSelection copies the widget's selection and current row into the model,
 * and a user's choice raises ItemSelected after that copy, so a handler reads the new state.
 */
#include "platform/qt/controls/qt_list_box.h"

#include <QListWidget>

#include "platform/qt/controls/choice_list_widget.h"

namespace velmora::qt {
namespace {
QListWidget& list(QWidget& w) {
  return static_cast<QListWidget&>(w);
}
}  // namespace

QtListBox::QtListBox(const platform::ControlSpec& design, QWidget* parent, ControlHost& host)
    : QtControl(design, new ChoiceListWidget(parent), host) {
  auto* widget = static_cast<ChoiceListWidget*>(this->widget());
  widget->setSelectionMode(design.multiSelect ? QAbstractItemView::ExtendedSelection
                                              : QAbstractItemView::SingleSelection);
  if (design.handPointer) widget->viewport()->setCursor(Qt::PointingHandCursor);
  for (const std::string& item : design.items) addItem(item);
  // The program's writes come with the widget's signals blocked: what arrives here is the user's.
  QObject::connect(widget, &QListWidget::itemSelectionChanged, widget,
                   [this] { takeUserSelection(); });
  widget->onUserChoice = [this] {
    takeUserSelection();
    raise(platform::EventKind::ItemSelected);
  };
}

void QtListBox::takeUserSelection() {
  QListWidget& widget = list(*this->widget());
  std::vector<bool> selected(static_cast<std::size_t>(widget.count()), false);
  for (const QListWidgetItem* item : widget.selectedItems()) {
    selected[static_cast<std::size_t>(widget.row(item))] = true;
  }
  std::lock_guard lock(mutex_);
  // The widget may lag behind the model while another thread's writes are queued. With 3 rows
  // shown and 5 items in the model, the last two flags become false; after a clear() not yet
  // applied, the flags are cut to none. This keeps selected_ as long as items_.
  selected.resize(items_.size(), false);
  selected_ = std::move(selected);
  current_ = widget.currentRow();
  // Apart from clear(), only this line writes lastSelected_, so setSelected and setCurrent leave
  // selectedIndex() as it was.
  lastSelected_ = current_;
}

void QtListBox::clear() {
  {
    std::lock_guard lock(mutex_);
    items_.clear();
    selected_.clear();
    current_ = -1;
    lastSelected_ = -1;
  }
  // An ordered write: items added after it start a new batch instead of joining one queued before
  // the clear, which would be wiped with it.
  apply([](QWidget& w) { list(w).clear(); });
}

void QtListBox::addItem(const std::string& text) {
  {
    std::lock_guard lock(mutex_);
    items_.push_back(text);
    selected_.push_back(false);
  }
  applyBatched(UpdateSlot::AddedItems, fromGbk(text), [](QWidget& w, std::vector<QString>& items) {
    list(w).addItems(QStringList(items.begin(), items.end()));
  });
}

int QtListBox::count() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(items_.size());
}

std::string QtListBox::itemText(int index) const {
  std::lock_guard lock(mutex_);
  return valid(index) ? items_[static_cast<std::size_t>(index)] : std::string();
}

bool QtListBox::isSelected(int index) const {
  std::lock_guard lock(mutex_);
  return valid(index) && selected_[static_cast<std::size_t>(index)];
}

void QtListBox::setSelected(int index, bool selected) {
  {
    std::lock_guard lock(mutex_);
    // An index outside the model leaves before anything is queued.
    if (!valid(index)) return;
    selected_[static_cast<std::size_t>(index)] = selected;
  }
  apply([index, selected](QWidget& w) {
    // item() gives null for a row the widget does not have.
    if (QListWidgetItem* item = list(w).item(index)) item->setSelected(selected);
    if (selected) static_cast<ChoiceListWidget&>(w).showFirstSelectedSoon();
  });
}

int QtListBox::selectedIndex() const {
  std::lock_guard lock(mutex_);
  return lastSelected_;
}

int QtListBox::current() const {
  std::lock_guard lock(mutex_);
  return current_;
}

void QtListBox::setCurrent(int index) {
  {
    std::lock_guard lock(mutex_);
    // An index out of range is stored as -1, where setSelected ignores it.
    current_ = valid(index) ? index : -1;
  }
  // Moves the caret and brings the item into view; the selection stays as it is.
  apply([index](QWidget& w) {
    auto& widget = static_cast<ChoiceListWidget&>(w);
    widget.setCurrentRow(index, QItemSelectionModel::NoUpdate);
    widget.showCurrent();
  });
}

void QtListBox::suspendRedraw() {
  // Keeps its place in the queue, so items the same thread adds before resumeRedraw() enter the
  // widget while its painting is off.
  apply([](QWidget& w) { w.setUpdatesEnabled(false); });
}

void QtListBox::resumeRedraw() {
  apply([](QWidget& w) {
    w.setUpdatesEnabled(true);
    w.update();
  });
}

}  // namespace velmora::qt
