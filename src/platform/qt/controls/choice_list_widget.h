#pragma once
// The list box's widget. A list box reports the user's choice of an item, as a Windows list box
// does on every click: also a click on the item that is already the one selected, which Qt's
// selection signals never report. The program's own selections keep quiet but are brought into
// view, and the current item is marked whether or not the list has the focus.
#include <QListWidget>
#include <functional>

namespace velmora::qt {

class ChoiceListWidget final : public QListWidget {
 public:
  explicit ChoiceListWidget(QWidget* parent);

  // Runs once the user's click or key has made an item the chosen one: selected and current.
  std::function<void()> onUserChoice;

  // After the program selected items: once its writes are done, the first selected item is
  // scrolled into view.
  void showFirstSelectedSoon();
  // The program made an item current: it is scrolled into view and wins over a pending scroll to
  // the selection.
  void showCurrent();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void chooseCurrentIfSelected();
  void showFirstSelected();

  bool firstSelectedPending_ = false;
};

}  // namespace velmora::qt
